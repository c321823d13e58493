#include "screens/NewLevelBonusOfferState.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WindowToggle.h"
#include "screens/LevelPopUp.h"

void NewLevelBonusOfferState::Enter(AState*) {
    if (newBonusLevelCanvas) newBonusLevelCanvas->gameObject()->SetActive(true);
    if (cameraLevelBonusOffer) cameraLevelBonusOffer->SetActive(true);
    if (offerWindow) offerWindow->TurnOn();
    // Run on this state's object: the popup's own object may still be waking with its canvas.
    if (levelPopUp) StartRoutine(levelPopUp->ShowNoThanks());
}

void NewLevelBonusOfferState::Exit(AState*) {
    if (newBonusLevelCanvas) newBonusLevelCanvas->gameObject()->SetActive(false);
    if (cameraLevelBonusOffer) cameraLevelBonusOffer->SetActive(false);
    if (offerWindow) offerWindow->TurnOff();
}
