#pragma once
// Starts the publisher SDK at every scene load, waits for it to report ready, then writes the
// experiment flags the rest of the game reads, loads the first banner and interstitial and opens
// the two gates (`CXAdsReady`, then `corvidaReady`) on which the cover and the level wait.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class TimerInterstitial;

class AdsManager : public Component {
public:
    static inline Ref<AdsManager> instance;
    // Raised once per ready call, after the flags are written and before both gates open.
    static inline Event<> corvidaAdsReady;

    bool CXAdsReady = false;

    Ref<TimerInterstitial> timerInterstitial;  // the interstitial cooldown, bound in the scene
    // The treasure-chest timer's SetTimerTreasure, bound by the scene.
    std::function<void(int mode)> timerTreasure;

    // Flags, in declaration order; the values here are the scene's until the first ready call.
    int AbTestInterstitialLevel = 0;
    bool ABTestInterstitialBefore = false;
    bool ABTestBlockIFNoInternet = false;
    int ABTestAdsIfNoTouch = 0;
    int ABTestTimerTimeAttack = 0;
    int ABTestTimeAttackLevelLength = 0;
    int ABTestTreasureChest = 0;
    int ABTestPuckOfferOrder = 0;
    bool ABTestFemaleToStartWith = false;
    int ABtestSpeedPlayer = 0;
    static constexpr int kDefaultSpeedPlayer = 2;  // the character's speed step the defaults give
    int ABTestNumPlatformsPerLevel = 0;
    int numPlatforms = 2;
    int ABTestChangeBackGroundAuto = 0;
    int ABTestMidLevelInterstitials = 0;
    bool AdsInterruptGameplay = false;
    bool corvidaReady = false;
    int ABTestZooMapSettings = 0;
    int showAnimalsFromLevel = 0;
    int zooAccessibleFromLevel = 0;
    bool interrupt_OnlyOnce = false;
    bool rewardedExtraPuckStart = false;
    bool rewardedRoulette = false;
    bool rewardedGoAllTheWay = false;
    int ABTestRewardedVideos = 0;
    int ABTestRestartButtonNoAds = 0;
    int ABTestAdsMidGame = 0;
    int AbTestZooMapInterstitials = 0;
    int ABTestDailyMissions = 0;

    void Awake() override;
    void Start() override;

    void OnCorvidaReadyEvent();
    void OnCorvidaLoadedEvent(bool success, const std::string& remoteConfigError);
    void SetInterstitialTimer(float seconds);
    void SetTimerNotouchAds(int index);
    void SetTimerTreasureChest(int timerIndex);
    bool GetCorvidaReady() const { return corvidaReady; }
    int GetInterstitialLevel() const { return AbTestInterstitialLevel; }

    // Idle-interstitial delay in milliseconds for an `ABTestAdsIfNoTouch` value.
    static int NoTouchDelayMs(int index);
    void DeclareLinks(LinkList& l) const override {
        l.Required("timerInterstitial", timerInterstitial);
    }
};
