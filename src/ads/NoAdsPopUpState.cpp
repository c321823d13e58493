/*
 * Switches the offer's canvas, camera and window together on entry and exit, and on entry also
 * starts the no-thanks delay and the bonus countdown.
 */
#include "ads/NoAdsPopUpState.h"

#include "ads/NoAdsButtonOnPopUp.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/WindowToggle.h"
#include "screens/LevelPopUp.h"

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void NoAdsPopUpState::Enter(AState*) {
    Show(noAdsPopUpCanvas, true);
    Show(cameraNoAdsPopUpOffer, true);
    if (offerWindow) offerWindow->TurnOn();
    if (levelPopUp) {
        // An opening soon after the last one waits its own full delay.
        if (noThanks_) StopRoutine(noThanks_);
        noThanks_ = StartRoutine(levelPopUp->ShowNoThanks());
    }
    // Comes after the canvas is shown, because StartTimer begins no countdown while its object is
    // inactive.
    if (noAdsButtonPopUpTimer) noAdsButtonPopUpTimer->StartTimer();
}

void NoAdsPopUpState::Exit(AState*) {
    Show(noAdsPopUpCanvas, false);
    Show(cameraNoAdsPopUpOffer, false);
    if (offerWindow) offerWindow->TurnOff();
}
