/*
 * Shows the popup with the level progress while the state is active, and starts the challenge by
 * setting the mode and reloading the scene.
 */
#include "runner/TimeAttackPopUpState.h"

#include "flow/Data.h"
#include "flow/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "runner/TimeAttackData.h"
#include "runner/TimeAttackManager.h"

void TimeAttackPopUpState::Enter(AState*) {
    if (popUpCanvas) popUpCanvas->SetActive(true);
    if (progressionTALevel) {
        // With neither the data instance nor the manager the text reads "1/30", from level 1 and
        // lastLevel.
        const int level = TimeAttackData::instance ? TimeAttackData::instance->GetCurrentLevel() : 1;
        const int levels = attackManager ? attackManager->numberOfTimeAttackLevel : TimeAttackData::lastLevel;
        progressionTALevel->text = std::to_string(level) + "/" + std::to_string(levels);
    }
}

void TimeAttackPopUpState::Exit(AState*) {
    if (popUpCanvas) popUpCanvas->SetActive(false);
}

void TimeAttackPopUpState::GoToTimeAttackChallenge() {
    // Set ahead of the reload so the mode is already on when the level is built.
    if (Data::instance) Data::instance->isTimeAttackMode = true;
    GameManager::ReloadScene();
}
