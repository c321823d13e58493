/*
 * Enter and Exit mirror each other: what one switches on, the other switches off, with the swipe
 * object going the opposite way. Each link is checked first, so an unset one skips just its own
 * step.
 */
#include "runner/ChallengeModeSelectionState.h"

#include "platform/ui/GraphicRaycaster.h"

void ChallengeModeSelectionState::Enter(AState*) {
    if (cameraChallengeSelection) cameraChallengeSelection->SetActive(true);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    if (directionsSwipe) directionsSwipe->SetActive(false);
    if (challengeSelectionCanvas) challengeSelectionCanvas->SetActive(true);
}

void ChallengeModeSelectionState::Exit(AState*) {
    if (challengeSelectionCanvas) challengeSelectionCanvas->SetActive(false);
    if (cameraChallengeSelection) cameraChallengeSelection->SetActive(false);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
    if (directionsSwipe) directionsSwipe->SetActive(true);
}
