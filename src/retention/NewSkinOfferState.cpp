/*
 * Runs the offer popup as one flow state. Enter either passes straight on to the interstitial and
 * the next level, or brings up the canvas, gauge, camera, model and window in that order.
 * GotoNextLevel closes the popup once per entry, guarded by closing_, and Exit hides the canvas
 * and the camera.
 */
#include "retention/NewSkinOfferState.h"

#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/ui/WindowToggle.h"
#include "retention/GaugeNewSkin.h"
#include "retention/NewSkinOffer.h"
#include "retention/SkinsTool.h"

namespace {

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void NewSkinOfferState::Enter(AState*) {
    closing_ = false;
    Show(treasureChest, false);
    Log::Info("(&&&) NEW Skin offer");
    if (!SkinsTool::instance || SkinsTool::instance->allShadowSkins.empty()) {
        // Set before moving on, so that a GotoNextLevel call during this pass returns at once.
        closing_ = true;
        if (GameManager::instance) GameManager::instance->InterstitialAndGoNextLevel();
        return;
    }
    Log::Info("(&&&) NEW Skin offer 1");
    // The canvas shows first so its listeners hear a gauge that is full at once.
    Show(newSkinOfferCanvas, true);
    if (gaugeNewSkin) gaugeNewSkin->InitGaugeSkin();
    Show(cameraNewSkinOffer, true);
    if (skinOffer) skinOffer->UpdateModel();
    if (offerWindow) offerWindow->TurnOn();
    if (skinOffer) skinOffer->StartRoutine(skinOffer->ShowNoThanks());
}

void NewSkinOfferState::Exit(AState*) {
    Show(newSkinOfferCanvas, false);
    Show(cameraNewSkinOffer, false);
}

void NewSkinOfferState::GotoNextLevel() {
    if (closing_) return;
    closing_ = true;
    if (skinOffer) skinOffer->ClosePopUp();
    // A gauge that is not full is left as it stands.
    if (gaugeNewSkin && gaugeNewSkin->IsGaugeFull()) gaugeNewSkin->ResetGauge();
    if (skinOffer) skinOffer->LoseShadowSkin();
    if (offerWindow) offerWindow->TurnOff();
}
