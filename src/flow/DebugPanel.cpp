/*
 * Rewrites the overlay's texts each frame from the live interstitial timer and the ads manager.
 * Nothing is cached but the reference to the timer, so a flag changed in the developer menu shows
 * at the next update. Each text is checked by itself, and an unset one does not stop the others.
 */
#include "flow/DebugPanel.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/TimerInterstitial.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

void DebugPanel::Start() {
    // Searched once, not every frame; if none is found, Update leaves both timer texts alone.
    timerInterstitial = FindObjectOfType<TimerInterstitial>();
}

void DebugPanel::Update() {
    if (const TimerInterstitial* t = timerInterstitial.get()) {
        if (interstitialTimer)
            interstitialTimer->text = (chinese ? "插屏间隔 " : "TimeBetweenInterstitial") +
                                      text::FixedText(t->GetTimeBetweenInterstitial(), 1);
        if (interstitialTimerLeft)
            interstitialTimerLeft->text = (chinese ? "插屏倒计时 : " : "Timer : ") + text::FixedText(t->GetTimeLeft(), 1);
    }
    const AdsManager* ads = AdsManager::instance.get();
    // The timer texts are already written here, so a missing ads manager holds back only the
    // flags.
    if (!ads) return;
    if (ABTest1)
        ABTest1->text = (chinese ? "每关图案数 == " : "ABTestNumberOfPaternPerLevel == ") +
                        std::to_string(ads->ABTestNumPlatformsPerLevel);
    if (ABTest2)
        ABTest2->text = (chinese ? "关卡中插屏 == " : "ABTestMidLevelInterstitials == ") +
                        std::to_string(ads->ABTestMidLevelInterstitials);
    if (ABTest3)
        ABTest3->text = (chinese ? "自动换背景 == " : "ABTestChangeBackGroundAuto == ") +
                        std::to_string(ads->ABTestChangeBackGroundAuto);
}
