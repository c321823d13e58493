/*
 * Shows the popup canvas when the state is entered and hides it on leaving.
 */
#include "flow/RewardPopUpState.h"

#include "platform/core/SceneObject.h"

void RewardPopUpState::Enter(AState*) {
    if (popUpRewardCanvas) popUpRewardCanvas->SetActive(true);
}

void RewardPopUpState::Exit(AState*) {
    if (popUpRewardCanvas) popUpRewardCanvas->SetActive(false);
}
