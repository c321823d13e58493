#include "flow/DebugPanel.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/TimerInterstitial.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

void DebugPanel::Start() {
    timerInterstitial = FindObjectOfType<TimerInterstitial>();
}

void DebugPanel::Update() {
    if (const TimerInterstitial* t = timerInterstitial.get()) {
        if (interstitialTimer)
            interstitialTimer->text =
                "TimeBetweenInterstitial" + text::FixedText(t->GetTimeBetweenInterstitial(), 1);
        if (interstitialTimerLeft)
            interstitialTimerLeft->text = "Timer : " + text::FixedText(t->GetTimeLeft(), 1);
    }
    const AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    if (ABTest1)
        ABTest1->text = "ABTestNumberOfPaternPerLevel == " + std::to_string(ads->ABTestNumPlatformsPerLevel);
    if (ABTest2)
        ABTest2->text = "ABTestMidLevelInterstitials == " + std::to_string(ads->ABTestMidLevelInterstitials);
    if (ABTest3)
        ABTest3->text = "ABTestChangeBackGroundAuto == " + std::to_string(ads->ABTestChangeBackGroundAuto);
}
