/*
 * Switches the scene between the normal view and the skin shop: Enter turns on the shop's canvas,
 * camera and raycaster and opens the grid, and Exit reverses those switches.
 */
#include "retention/SkinShopState.h"

#include "platform/core/Log.h"
#include "platform/ui/GraphicRaycaster.h"
#include "retention/SkinManager.h"
#include "runner/CharacterParent_FollowStack.h"

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    // An unlinked object is skipped, so the remaining switches still happen.
    if (o) o->SetActive(on);
}
}  // namespace

void SkinShopState::Enter(AState*) {
    Show(skinShopCanvas, true);
    Show(cameraSkinShop, true);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    if (skinManager) skinManager->Open();
    Show(directionsSwipe, false);
    Log::Info("I open the skin shop");
    Show(lightMain, false);
}

void SkinShopState::Exit(AState*) {
    Show(cameraSkinShop, false);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
    Show(directionsSwipe, true);
    if (characterParent) characterParent->SetCharacter();
    Show(lightMain, true);
    Show(skinShopCanvas, false);
}
