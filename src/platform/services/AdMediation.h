#pragma once
// The ad network: banner, interstitial and rewarded video. Results come as the static events below,
// raised at step 2 of a frame; a component adds its handlers with itself as owner and removes them
// (RemoveOwner) when it is destroyed.
#include <string>

#include "platform/core/Event.h"

enum class BannerSize { Smart, Standard, Large };
enum class BannerPosition { Bottom, Top };

// The height of a smart banner's strip along the bottom edge, in canvas units (1080 x 1920).
inline constexpr float kBannerHeight = 140;

struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

struct BannerEvents {
    Event<> loaded;
    Event<const std::string&> loadFailed;
    Event<> clicked, screenPresented, screenDismissed, leftApplication;
};

struct InterstitialEvents {
    Event<> ready;
    Event<const std::string&> loadFailed;
    Event<> showSucceeded;
    Event<const std::string&> showFailed;
    Event<> clicked, opened, closed;
};

struct RewardedEvents {
    Event<> opened, closed;
    Event<bool> availabilityChanged;
    Event<> started, ended;
    Event<const AdPlacement&> rewarded;
    Event<const std::string&> showFailed;
};

class AdMediation {
public:
    static inline BannerEvents banner;
    static inline InterstitialEvents interstitial;
    static inline RewardedEvents rewarded;

    virtual ~AdMediation() = default;

    virtual void SetTrackNetworkState(bool on) = 0;

    // A banner load ends in loaded or loadFailed; destroying the banner drops a load under way.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void DestroyBanner() = 0;
    // True while a banner is on screen (displayed after a load, not destroyed since).
    virtual bool IsBannerShowing() const = 0;

    // Ready turns false once the interstitial is shown; the next one needs a new load.
    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual AdPlacement GetPlacementInfo(const std::string& placement) const = 0;
};
