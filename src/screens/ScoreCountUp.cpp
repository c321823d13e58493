#include "screens/ScoreCountUp.h"

#include "flow/LevelManager.h"
#include "platform/assets/SharedVariables.h"

Routine CountScoreUp(Ref<LevelManager> levelManager, SharedInt* score, int scoreFinal) {
    const int step = scoreFinal <= 300 ? 10 : 20;
    while (levelManager && score && score->value < scoreFinal) {
        const int before = score->value;
        levelManager->AddPointToScore(static_cast<float>(step));
        // A score that cannot grow (points refused) must not hold the screen forever.
        if (score->value <= before) break;
        co_await WaitForSeconds(0.01);
    }
    if (levelManager) {
        levelManager->SetScore(scoreFinal);
        levelManager->SaveScore();
    }
}
