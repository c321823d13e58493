/*
 * Writes the multiplier caption at start, then after half a second raises the shared score in
 * small steps, with one event per step. The exact total is stored and saved before the finishing
 * event, so its listeners see the final score.
 */
#include "screens/MultiplicateurText.h"

#include "flow/IntCast.h"
#include "flow/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/math/Int32.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"

namespace {
float Multiplier(const Ref<Player>& player) {
    return player ? player->multiplicatorVictory : 1.0f;
}
}  // namespace

void MultiplicateurText::Start() {
    UpdateTextMultiplicateur();
    StartRoutine(CountUp());
}

void MultiplicateurText::UpdateTextMultiplicateur() {
    if (Text* own = GetComponent<Text>()) own->text = text::FloatText(Multiplier(player)) + "x";
}

Routine MultiplicateurText::CountUp() {
    co_await WaitForSeconds(0.5);
    // The fraction is dropped: 125 times 1.5 is 187.5, which gives 187.
    scoreFinal = TruncToInt32(static_cast<float>(variableScore->value) * Multiplier(player));
    scoreBefore = variableScore->value;
    // Subtracted in 64 bits so that distant values cannot overflow.
    increment = static_cast<int64_t>(scoreFinal) - scoreBefore <= 300 ? 5 : 10;
    while (scoreBefore < scoreFinal) {
        // Stop at the top of the int range instead of wrapping round below the target.
        if (scoreBefore > Int32::Add(scoreBefore, increment)) break;
        scoreBefore = Int32::Add(scoreBefore, increment);
        variableScore->value = scoreBefore;
        UpdateScoreMultiplicator.Raise();
        co_await WaitForSeconds(0.01);
    }
    // Corrects the overshoot of the last step: from 125, steps of 5 reach 190, and this sets 187.
    variableScore->value = scoreFinal;
    if (LevelManager* lm = FindObjectOfType<LevelManager>()) lm->SaveScore();
    Log::Info("Score Saved sous multiplicator");
    ScoreMultiplicatorUpdated.Raise();
}
