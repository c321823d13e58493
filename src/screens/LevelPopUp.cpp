#include "screens/LevelPopUp.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void LevelPopUp::HideNoThanks() {
    if (noThanksButton) noThanksButton->interactable = false;
    if (noThanksButtonText) noThanksButtonText->SetActive(false);
}

Routine LevelPopUp::ShowNoThanks() {
    HideNoThanks();
    co_await WaitForSeconds(kNoThanksDelay);
    if (noThanksButtonText) noThanksButtonText->SetActive(true);
    if (noThanksButton) noThanksButton->interactable = true;
}
