/*
 * Brings up the publisher SDK and turns its ready report into game state. Awake claims the shared
 * instance, initializes the SDK and registers the listeners; the ready handler then requests ads,
 * writes the flags, passes the delays to the timers and finally sets the ready booleans. That
 * order matters, since code waiting on the booleans may read the flags at once. The timer setters
 * can also be called alone, as the debug buttons do, and do nothing when their timer is absent.
 */
#include "ads/AdsManager.h"

#include "ads/TimerInterstitial.h"
#include "ads/TimerLastTouch.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"

namespace {
// In seconds, the unit SetInterstitialTimer takes.
constexpr float kInterstitialGap = 20;
}

void AdsManager::Awake() {
    // A second manager removes itself before it touches the SDK, so the ready work is not
    // registered twice.
    if (instance && instance.get() != this) {
        Destroy(this);
        return;
    }
    instance = this;
    PublisherSdk& sdk = Services::sdk();
    sdk.Initialize({{"CvIsLegacyNoAds", Settings::GetInt("remove_Ads") == 1}});
    Log::Info("Orvelline - AWAKE method : ", Time::time);
    sdk.AddLoadedListener([this](bool ok, const std::string& err) { OnCorvidaLoadedEvent(ok, err); }, this);
    sdk.AddReadyListener([this] { OnCorvidaReadyEvent(); }, this);
}

void AdsManager::Start() { Log::Info("Orvelline - START method : ", Time::time); }

void AdsManager::OnCorvidaLoadedEvent(bool success, const std::string&) {
    Log::Info("Orvelline - CORVIDA LOADED, Success : ", success, " ", Time::time);
}

void AdsManager::OnCorvidaReadyEvent() {
    Log::Info("Orvelline - OnCorvidaReadyEvent : ", Time::time);
    AdMediation& ads = Services::ads();
    ads.SetTrackNetworkState(true);
    if (Services::sdk().IsNoAds()) {
        Log::Info("Remove_Ads already bought");
    } else {
        ads.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
        // The first interstitial; later ones are loaded by the interstitial pacing after each close.
        ads.LoadInterstitial();
    }
    // The value is an index, not a time: 2 selects 20000 ms in NoTouchDelayMs.
    ABTestAdsIfNoTouch = Services::sdk().GetRemoteInt("AdsNoTouch", 2);
    Log::Info("ABTestAdsIfNoTouch = ", ABTestAdsIfNoTouch);

    // These assignments run on each ready call, so they replace values set earlier by the scene or
    // by a debug button.
    AbTestInterstitialLevel = 1;
    ABTestBlockIFNoInternet = true;
    ABTestTimerTimeAttack = 2;
    ABTestTimeAttackLevelLength = 1;
    ABTestTreasureChest = 0;
    ABTestPuckOfferOrder = 0;
    ABTestFemaleToStartWith = false;
    ABtestSpeedPlayer = kDefaultSpeedPlayer;
    numPlatforms = 3;
    ABTestChangeBackGroundAuto = 3;
    AdsInterruptGameplay = false;
    showAnimalsFromLevel = 4;
    zooAccessibleFromLevel = 4;
    interrupt_OnlyOnce = false;
    rewardedExtraPuckStart = true;
    rewardedRoulette = true;
    rewardedGoAllTheWay = true;
    ABTestRestartButtonNoAds = 1;
    AbTestZooMapInterstitials = 0;
    ABTestDailyMissions = 1;
    SetInterstitialTimer(kInterstitialGap);

    SetTimerNotouchAds(ABTestAdsIfNoTouch);
    SetTimerTreasureChest(ABTestTreasureChest);
    Log::Info("WE ARE ON ANDROID");
    Log::Info("GetInterstitialLevel == ", AbTestInterstitialLevel);
    // A listener that reads the two booleans during this call still finds them as they were before
    // it.
    if (corvidaAdsReady.HasListeners()) corvidaAdsReady.Raise();
    CXAdsReady = true;
    corvidaReady = true;
}

void AdsManager::SetInterstitialTimer(float seconds) {
    // Writes both the interval and the time left, so a countdown already under way restarts from
    // the new value.
    if (timerInterstitial) timerInterstitial->timeBetweenInterstitial = timerInterstitial->timeLeft = seconds;
}

void AdsManager::SetTimerNotouchAds(int index) {
    if (TimerLastTouch::instance)
        TimerLastTouch::instance->SetTimerNoTouchAds(static_cast<float>(NoTouchDelayMs(index)));
}

void AdsManager::SetTimerTreasureChest(int timerIndex) {
    // Calling an empty std::function throws, so an unbound timer is skipped.
    if (timerTreasure) timerTreasure(timerIndex);
}

int AdsManager::NoTouchDelayMs(int index) {
    switch (index) {
        case 0: return 10000;
        case 1: return 15000;
        case 2: return 20000;
        case 3: return 1000000;
        // An index outside 0 to 3 gives a delay of 0.
        default: return 0;
    }
}
