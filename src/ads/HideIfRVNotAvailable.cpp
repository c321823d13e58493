/*
 * Asks the ads service for a video once a second from the first frame and copies each answer to
 * the button and, inverted, to the panel, ending with the first yes.
 */
#include "ads/HideIfRVNotAvailable.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"

void HideIfRVNotAvailable::Start() {
    StartRoutine(CheckAvailability());
}

Routine HideIfRVNotAvailable::CheckAvailability() {
    while (!available) {
        const bool on = Services::ads().IsRewardedVideoAvailable();
        if (buttonToDesactivate) buttonToDesactivate->interactable = on;
        if (panelNoADs) panelNoADs->SetActive(!on);
        available = on;
        co_await WaitForSeconds(1.0);
    }
}
