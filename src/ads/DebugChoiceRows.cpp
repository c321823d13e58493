/*
 * Keeps rows of debug images in step with the ads manager's flags. A press writes the flag first
 * and recolours after, because Colour reads the value back from the manager.
 */
#include "ads/DebugChoiceRows.h"

#include "ads/AdsManager.h"
#include "ads/DebugToggles.h"
#include "platform/ui/Image.h"

void AbChoiceRow::Colour() {
    if (!AdsManager::instance) return;
    const int value = Value(*AdsManager::instance);
    // A flag value with no matching index, such as 5 in a row of three, leaves no image marked as
    // chosen.
    for (size_t i = 0; i < allImagesButton.size(); ++i)
        if (allImagesButton[i]) allImagesButton[i]->color = debugcolours::For(static_cast<int>(i) == value);
}

void AbTestNoTouchInterstitial::OnClickAbTest(int index) {
    if (AdsManager* ads = AdsManager::instance.get()) {
        ads->ABTestAdsIfNoTouch = index;
        // Storing the index alone would leave the running timer on its old delay.
        ads->SetTimerNotouchAds(index);
    }
    Colour();
}
int AbTestNoTouchInterstitial::Value(const AdsManager& ads) const {
    return ads.ABTestAdsIfNoTouch;
}

void AbTestZooMapInterstitial::OnClickAbTest(int index) {
    if (AdsManager::instance) AdsManager::instance->AbTestZooMapInterstitials = index;
    Colour();
}
int AbTestZooMapInterstitial::Value(const AdsManager& ads) const {
    return ads.AbTestZooMapInterstitials;
}

void ABTestZooMap::OnClickAbTestZooMapButton(int) {
    Colour();
}
int ABTestZooMap::Value(const AdsManager& ads) const {
    return ads.ABTestZooMapSettings;
}
