/*
 * Runs the offer of the front skin in the shadow-skin queue. Gauge events switch between the boost
 * and claim buttons, and a rewarded video leads through RVWatchUnlockSkin to UnlockNewSkinOffer,
 * which unlocks, selects and saves the skin. Declining with a full gauge marks the skin as
 * rejected in LoseShadowSkin. The unlock and reject paths read the queue again through
 * OfferedSkinId instead of using shownSkinId_. ClosePopUp then moves on to the next level after a
 * short wait.
 */
#include "retention/NewSkinOffer.h"

#include <string>
#include <vector>

#include "flow/Data.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/WindowToggle.h"
#include "retention/GaugeNewSkin.h"
#include "retention/ItemTemplate.h"
#include "retention/ShadowsSkinRejectedData.h"
#include "retention/SkinManager.h"
#include "retention/SkinsTool.h"

namespace {

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// The id of the skin offered now, or -1 when the queue is empty or names no skin id.
int OfferedSkinId() {
    if (!SkinsTool::instance || SkinsTool::instance->allShadowSkins.empty()) return -1;
    const int id = ItemTemplate::Of(SkinsTool::instance->allShadowSkins.front()).newIndex;
    // Ids 0 to 99 pass; 100 or a negative one gives -1, so callers need a single test.
    return id >= 0 && id < 100 ? id : -1;
}

// The id must not be negative, as the cast would turn it into a huge size; callers check
// OfferedSkinId's result first. Missing entries up to the id are added as false.
void SetFlag(SharedFlagList& list, int id) {
    auto& flags = list.flags;
    if (flags.size() <= static_cast<size_t>(id)) flags.resize(static_cast<size_t>(id) + 1, false);
    flags[static_cast<size_t>(id)] = true;
}

}  // namespace

void NewSkinOffer::OnEnable() {
    // The returned handles are kept because OnDisable removes exactly these two listeners by them.
    gaugeFullListener_ = GaugeNewSkin::OnGaugeFull.Add([this] { OnGaugeFull(); }, this);
    gaugeNotFullListener_ = GaugeNewSkin::OnGaugeNotFull.Add([this] { OnGaugeNotFull(); }, this);
}

void NewSkinOffer::OnDisable() {
    GaugeNewSkin::OnGaugeFull.Remove(gaugeFullListener_);
    GaugeNewSkin::OnGaugeNotFull.Remove(gaugeNotFullListener_);
}

void NewSkinOffer::Start() {
    addPercentAlreadyPressed = false;
    // The decline button starts disabled and is enabled by ShowNoThanks after its 1.8 seconds.
    if (noThanksButton) noThanksButton->interactable = false;
}

Routine NewSkinOffer::ShowNoThanks() {
    co_await WaitForSeconds(1.8);
    if (noThanksButton) noThanksButton->interactable = true;
}

void NewSkinOffer::OnGaugeFull() {
    Log::Info("OnGaugeFull");
    Show(addPercentageButton, false);
    Show(buttonRVSkinOffer, true);
}

// The boost button is hidden only if it was already pressed; otherwise it is left as it stands and
// not switched on here.
void NewSkinOffer::OnGaugeNotFull() {
    Log::Info("OnGaugeNotFull");
    Show(buttonRVSkinOffer, false);
    if (addPercentAlreadyPressed) Show(addPercentageButton, false);
}

void NewSkinOffer::UpdateModel() {
    if (!SkinsTool::instance || SkinsTool::instance->allShadowSkins.empty()) {
        shownSkinId_ = -1;
        if (skinOfferWindow) skinOfferWindow->TurnOff();
        // With nothing to offer, the next level is asked for directly, without the 0.2 second wait
        // of ClosePopUp.
        if (GameManager::instance) GameManager::instance->InterstitialAndGoNextLevel();
        return;
    }
    shownSkinId_ = ItemTemplate::Of(SkinsTool::instance->allShadowSkins.front()).newIndex;
}

void NewSkinOffer::RVWatchUnlockSkin() {
    // The claim video pays once per showing, and only for a full gauge.
    if (skinJustClaimed || !gaugeScript || !gaugeScript->IsGaugeFull()) {
        Log::Warning("Claim_Skin rewarded without a skin to claim: nothing given");
        return;
    }
    // The gauge is emptied, hidden and its numbers saved before the skin is given.
    gaugeScript->ResetGauge();
    gaugeScript->DesactivateGaugeObject();
    gaugeScript->SaveUnlockShadowSkinsNumbers();
    UnlockNewSkinOffer();
}

void NewSkinOffer::UnlockNewSkinOffer() {
    Show(buttonRVSkinOffer, false);
    const int id = OfferedSkinId();
    if (id < 0) return;
    // The flag and the selection are set before the shop refresh and the save, so both run with
    // the new skin in place.
    SetFlag(*unlockBoolSkinsVariable, id);
    selectionnedSkin->value = id;
    if (SkinManager* shop = FindObjectOfType<SkinManager>(true)) shop->RefreshSkinStore();
    Show(glow, true);
    if (Data::instance) Data::instance->SaveData();
    // Set before the event is raised, so a listener already sees the skin as claimed; it also
    // makes RVWatchUnlockSkin turn down a second reward.
    skinJustClaimed = true;
    OnRVClaimSkinWatched.Raise();
}

void NewSkinOffer::LoseShadowSkin() {
    // With a gauge that is not yet full, declining rejects nothing and the skin's flag stays
    // unchanged.
    if (!gaugeScript || !gaugeScript->IsGaugeFull()) return;
    const int id = OfferedSkinId();
    if (id < 0) return;
    SetFlag(*shadowsRejectedBool, id);
    if (ShadowsSkinRejectedData::instance) ShadowsSkinRejectedData::instance->SaveData();
}

void NewSkinOffer::ClosePopUp() {
    StartRoutine(Coroutine_ClosePopUp());
}

Routine NewSkinOffer::Coroutine_ClosePopUp() {
    co_await WaitForSeconds(0.2);
    if (GameManager::instance) GameManager::instance->InterstitialAndGoNextLevel();
    // A claimed skin only silences this log line; the call to go on is made in both cases.
    if (!skinJustClaimed)
        Log::Info(Services::sdk().IsNoAds() ? "RemoveAds bought, no interstitial" : "remove ads not bought");
}

void NewSkinOffer::OpenPanel() {
    if (skinOfferWindow) skinOfferWindow->TurnOn();
}
