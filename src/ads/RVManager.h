#pragma once
// Rewarded videos, asked for by placement name. A reward is granted only once the ad network has
// reported both that the player earned it and that the ad was closed; the grant then goes, by
// placement, to the part of the game that owns the reward, by a direct call or a static event.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class TimerInterstitial;
struct AdPlacement;

class RVManager : public Component {
public:
    static inline Event<> OnRewardDoubleDiamonds;
    static inline Event<> OnOpenCageDirectly;
    static inline Event<> AddTilesAtStart;
    static inline Event<> AddTilesAtEnd;
    static inline Event<> OnFortuneWheelReward;
    static inline Event<> OnSkipMissionRvWatched;
    static inline Event<> OnUnlockExtensionsRewarded;
    static inline Event<> OnTryingToShowRV;
    static inline Event<> OnRVWatched;
    static inline Event<> OnRVIsGoingToBeWatch;

    std::string placementActual;
    bool adRewardEvent = false;
    bool closeAdsEvent = false;
    Ref<TimerInterstitial> timerInterstitial;

    void Start() override;
    void OnDestroy() override;

    void ShowRV(const std::string& placementAD);
    void RewardPlayer();
    void LevelCompletedXReward();
    void GetDetailRewardedVideo(const std::string& placementAdsName);

    // The ad network's rewarded-video reports.
    void RewardedVideoAdOpenedEvent() {}
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool) {}
    void RewardedVideoAdStartedEvent() {}
    void RewardedVideoAdEndedEvent() {}
    void RewardedVideoAdRewardedEvent(const AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const std::string& error);

private:
    void LogFlags() const;
    void GrantIfBothReported();
    // A video this manager started is waiting for its reports; reports of any other are ignored.
    bool videoPending_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("timerInterstitial", timerInterstitial);
    }
};
