/*
 * Switches the puck shop's canvas, camera and input on and off, and hides the swipe directions
 * while it is open.
 */
#include "retention/PuckShopState.h"

#include "platform/ui/GraphicRaycaster.h"
#include "retention/PuckManager.h"

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void PuckShopState::Enter(AState*) {
    Show(puckShopCanvas, true);
    Show(cameraPuckShop, true);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    // Opened after the canvas and the raycaster are on.
    if (puckManager) puckManager->Open();
    Show(directionsSwipe, false);
}

void PuckShopState::Exit(AState*) {
    Show(cameraPuckShop, false);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
    Show(directionsSwipe, true);
    // Called while the shop canvas is still active; it does nothing if the puck did not change.
    if (puckManager) puckManager->ReloadGameBecausePuckHasChanged();
    Show(puckShopCanvas, false);
}
