/*
 * Turns a button off, waits, and turns it back on. The waiting_ flag records that this component
 * holds the button off, so that either the routine or OnDisable, whichever comes first, gives it
 * back.
 */
#include "screens/TapToContinueDesactivator.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void TapToContinueDesactivator::DesactivateForXSecond() {
    if (!button) return;
    // Hidden, it could not turn the button back on: the button would stay dead for good.
    if (!gameObject()->activeInHierarchy()) {
        Log::Warning("TapToContinueDesactivator: hidden, the button stays as it is");
        return;
    }
    button->interactable = false;
    waiting_ = true;
    StartRoutine(ReactivateLater());
}

Routine TapToContinueDesactivator::ReactivateLater() {
    co_await WaitForSeconds(seconds);
    waiting_ = false;
    if (button) button->interactable = true;
}

void TapToContinueDesactivator::OnEnable() {
    if (whenShown) DesactivateForXSecond();
}

void TapToContinueDesactivator::OnDisable() {
    // Only a button held off by this component is restored; one turned off elsewhere stays off.
    if (!waiting_) return;
    waiting_ = false;
    if (button) button->interactable = true;
}
