#pragma once
// The simulated ad network. Loads fill as configured; a shown ad stays up `adSeconds` (or until
// closed by hand), then a rewarded video reports its reward and both report closed.
#include <string>
#include <vector>

#include "platform/services/AdMediation.h"
#include "platform/services/SimConfig.h"

class SimAdMediation : public AdMediation {
public:
    explicit SimAdMediation(SimConfig& config) : config_(config) {}

    void SetTrackNetworkState(bool on) override { trackingNetworkState = on; }

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void DestroyBanner() override;
    bool IsBannerShowing() const override { return bannerVisible; }

    bool IsInterstitialReady() const override { return interstitialReady_; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return config_.rewardedAvailable; }
    void ShowRewardedVideo(const std::string& placement) override;
    AdPlacement GetPlacementInfo(const std::string& placement) const override;

    // Answers by hand, delivered at the next step 2.
    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    void SetRewardedAvailable(bool available);
    bool CloseInterstitial();       // false when none is up
    bool GrantReward();             // the reward of the video up; false when none is up
    bool CloseRewardedVideo();
    bool interstitialShowing() const { return interstitialUp_; }
    bool rewardedShowing() const { return !rewardedUp_.empty(); }

    // What the game asked for.
    bool trackingNetworkState = false;
    int bannerLoads = 0, bannerDisplays = 0, bannerDestroys = 0;
    bool bannerVisible = false;
    BannerSize bannerSize = BannerSize::Smart;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    int interstitialLoads = 0, interstitialShows = 0;
    std::vector<std::string> rewardedShows;

private:
    SimConfig& config_;
    bool bannerLoaded_ = false;
    bool interstitialReady_ = false;
    bool interstitialUp_ = false;
    std::string rewardedUp_;  // placement of the video up
    bool rewardGiven_ = false;
    int interstitialShowId_ = 0, rewardedShowId_ = 0;
};
