/*
 * Chooses between three messages, decline, lose it and tap to continue, each with a worldwide and
 * a Chinese object. A routine begun at Start puts up one of the first two after a delay, while
 * gauge and video events switch the message at once. The handlers hide competing texts before
 * showing theirs.
 */
#include "retention/ToggleTextIfGaugeFull.h"

#include "flow/VersionConstants.h"
#include "retention/GaugeNewSkin.h"
#include "retention/NewSkinOffer.h"

namespace {

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

bool Chinese() {
    return VersionConstants::instance && VersionConstants::instance->chineseVersion;
}

}  // namespace

void ToggleTextIfGaugeFull::OnEnable() {
    // The handles are kept because OnDisable removes by handle, so each Add here needs its own
    // Remove there.
    full_ = GaugeNewSkin::OnGaugeFull.Add([this] { OnGaugeFullListener(); }, this);
    boosted_ = GaugeNewSkin::OnRVGaugeRVWatched.Add([this] { OnRVGaugeRVWatchedListener(); }, this);
    claimed_ = NewSkinOffer::OnRVClaimSkinWatched.Add([this] { OnRVClaimSkinWatchedListener(); }, this);
}

void ToggleTextIfGaugeFull::OnDisable() {
    GaugeNewSkin::OnGaugeFull.Remove(full_);
    GaugeNewSkin::OnRVGaugeRVWatched.Remove(boosted_);
    NewSkinOffer::OnRVClaimSkinWatched.Remove(claimed_);
}

void ToggleTextIfGaugeFull::Start() {
    StartRoutine(FirstFrame());
}

Routine ToggleTextIfGaugeFull::FirstFrame() {
    HideLoseAndDecline();
    co_await WaitForSeconds(1.8);
    // Hidden again because a full gauge during the wait may have put up the lose text; the choice
    // is then made afresh.
    HideLoseAndDecline();
    // A video watched meanwhile already put up the continue text: the decline text would lie
    // on top of it, and continuing is what the control does now.
    const auto shown = [](const Ref<SceneObject>& o) { return o && o->activeSelf(); };
    if (shown(TextTapToContinue_WW) || shown(TextTapToContinue_CN)) co_return;
    // Asks the gauge directly, so one that filled before this component subscribed is still
    // noticed.
    if (gaugeNewSkin && gaugeNewSkin->IsGaugeAlreadyFull())
        ShowOfEdition(TextLoseIt_WW, TextLoseIt_CN);
    else
        ShowOfEdition(TextNoThanks_WW, TextNoThanks_CN);
}

void ToggleTextIfGaugeFull::OnGaugeFullListener() {
    HideAll();
    ShowOfEdition(TextLoseIt_WW, TextLoseIt_CN);
}

void ToggleTextIfGaugeFull::OnRVGaugeRVWatchedListener() {
    HideAll();
    ShowOfEdition(TextTapToContinue_WW, TextTapToContinue_CN);
}

void ToggleTextIfGaugeFull::OnRVClaimSkinWatchedListener() {
    // The continue texts need no hiding, since the next call sets both of them.
    HideLoseAndDecline();
    ShowOfEdition(TextTapToContinue_WW, TextTapToContinue_CN);
}

void ToggleTextIfGaugeFull::HideAll() {
    HideLoseAndDecline();
    Show(TextTapToContinue_WW, false);
    Show(TextTapToContinue_CN, false);
}

void ToggleTextIfGaugeFull::HideLoseAndDecline() {
    Show(TextNoThanks_WW, false);
    Show(TextNoThanks_CN, false);
    Show(TextLoseIt_WW, false);
    Show(TextLoseIt_CN, false);
}

void ToggleTextIfGaugeFull::ShowOfEdition(const Ref<SceneObject>& ww, const Ref<SceneObject>& cn) {
    // Sets both objects, so the other edition's text is turned off too.
    Show(ww, !Chinese());
    Show(cn, Chinese());
}
