/*
 * ShowNoThanks closes the button, waits and opens it; opened_ records that, so a Start that runs
 * later does not close it again.
 */
#include "screens/LevelPopUp.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void LevelPopUp::Start() {
    if (!opened_) SetNoThanksOpen(false);
}

void LevelPopUp::SetNoThanksOpen(bool open) {
    if (noThanksButton) noThanksButton->interactable = open;
    if (noThanksButtonText) noThanksButtonText->SetActive(open);
}

Routine LevelPopUp::ShowNoThanks() {
    opened_ = false;
    SetNoThanksOpen(false);
    co_await WaitForSeconds(kNoThanksDelay);
    opened_ = true;
    SetNoThanksOpen(true);
}
