/*
 * Debug buttons that flip one setting each and show its state by colour. The flag toggles share a
 * base class that handles the press and the colouring, while each subclass only says how to read
 * and flip its own field. The connection and purchase toggles stand apart and keep a local copy of
 * their state for the colour.
 */
#include "ads/DebugToggles.h"

#include "ads/AdsManager.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void AbFlagToggle::Start() {
    // Looked up once and kept; without a button on this object, Colour does nothing but presses
    // still flip the flag.
    buttonABTest = GetComponent<Button>();
    Colour();
}

void AbFlagToggle::ToggleOnOff() {
    if (AdsManager::instance) Flip(*AdsManager::instance);
    Colour();
}

void AbFlagToggle::Colour() {
    // The colour is read from the manager and not from the press, so it shows what the flag really
    // holds.
    if (!buttonABTest || !AdsManager::instance) return;
    if (auto* image = buttonABTest->gameObject()->GetComponent<Image>())
        image->color = debugcolours::For(IsOn(*AdsManager::instance));
}

bool EnPuckABTest::IsOn(const AdsManager& ads) const {
    return ads.rewardedGoAllTheWay;
}
void EnPuckABTest::Flip(AdsManager& ads) {
    ads.rewardedGoAllTheWay = !ads.rewardedGoAllTheWay;
}

bool PuckStartAbTest::IsOn(const AdsManager& ads) const {
    return ads.rewardedExtraPuckStart;
}
void PuckStartAbTest::Flip(AdsManager& ads) {
    ads.rewardedExtraPuckStart = !ads.rewardedExtraPuckStart;
}

bool RouletteAbTest::IsOn(const AdsManager& ads) const {
    return ads.rewardedRoulette;
}
void RouletteAbTest::Flip(AdsManager& ads) {
    ads.rewardedRoulette = !ads.rewardedRoulette;
}

bool ReplayNoAdsAbTest::IsOn(const AdsManager& ads) const {
    return ads.ABTestRestartButtonNoAds == 1;
}
void ReplayNoAdsAbTest::Flip(AdsManager& ads) {
    // The flag is an integer, and any value but 1 counts as off: 0 or 2 becomes 1, and 1 becomes
    // 0.
    ads.ABTestRestartButtonNoAds = ads.ABTestRestartButtonNoAds == 1 ? 0 : 1;
}

void ABTestInternetConnexion::Start() {
    isTestingConnexion = AdsManager::instance && AdsManager::instance->ABTestBlockIFNoInternet;
    if (button) button->color = debugcolours::For(isTestingConnexion);
}

void ABTestInternetConnexion::TestingConnexion() {
    // The local copy is what flips, and it then overwrites the manager's flag, even if that was
    // changed elsewhere since Start.
    isTestingConnexion = !isTestingConnexion;
    if (AdsManager::instance) AdsManager::instance->ABTestBlockIFNoInternet = isTestingConnexion;
    if (button) button->color = debugcolours::For(isTestingConnexion);
}

void SimulateIAP::Start() {
    isTestingIAP = Services::sdk().IsNoAds();
    if (button) button->color = debugcolours::For(isTestingIAP);
}

void SimulateIAP::SimulateBuyingIAP() {
    // The branch follows the SDK's answer at the time of the press, not the local copy.
    if (Services::sdk().IsNoAds()) {
        Settings::DeleteKey("remove_Ads");
        isTestingIAP = false;
        // Requests the same two ads as the manager's ready handler does when ads are not removed.
        Services::ads().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
        Services::ads().LoadInterstitial();
    } else {
        Settings::SetInt("remove_Ads", 1);
        isTestingIAP = true;
        // The banner manager checks for removed ads only when a load completes, so one already on
        // screen has to be taken down here.
        Services::ads().DestroyBanner();
    }
    if (button) button->color = debugcolours::For(isTestingIAP);
}
