/*
 * Answers the game's ad requests from configuration and a few state flags. Load results and show
 * or close events are posted to ServiceQueue instead of being raised inside the call. An
 * interstitial and a rewarded video exclude each other while one is up. A timer posted at show
 * time ends either through the same close method that an answer by hand uses.
 */
#include "platform/services/SimAdMediation.h"

#include "platform/core/Time.h"
#include "platform/services/ServiceQueue.h"

namespace {
constexpr int kBannerTag = 2;
}

void SimAdMediation::LoadBanner(BannerSize size, BannerPosition position) {
    ++bannerLoads;
    bannerSize = size;
    bannerPosition = position;
    // The tag lets DestroyBanner cancel this load before it is delivered.
    ServiceQueue::PostTagged(kBannerTag, 0, [this] {
        if (config_.bannerFills) {
            bannerLoaded_ = true;
            banner.loaded.Raise();
        } else {
            banner.loadFailed.Raise("No fill");
        }
    });
}

void SimAdMediation::DisplayBanner() {
    ++bannerDisplays;
    // A display requested before the load is delivered is counted but shows nothing, and the later
    // load does not make the banner visible.
    if (bannerLoaded_) bannerVisible = true;
}

// Also drops a load still under way, so a destroyed banner never comes back by itself.
void SimAdMediation::DestroyBanner() {
    ++bannerDestroys;
    ServiceQueue::Cancel(kBannerTag);
    bannerLoaded_ = false;
    bannerVisible = false;
}

void SimAdMediation::LoadInterstitial() {
    ++interstitialLoads;
    ServiceQueue::Post([this] {
        if (config_.interstitialFills) {
            interstitialReady_ = true;
            interstitial.ready.Raise();
        } else {
            interstitial.loadFailed.Raise("No fill");
        }
    });
}

void SimAdMediation::ShowInterstitial() {
    ++interstitialShows;
    if (!interstitialReady_ || interstitialUp_ || rewardedShowing()) {
        ServiceQueue::Post([] { interstitial.showFailed.Raise("Interstitial not ready"); });
        return;
    }
    // A show uses up the loaded ad, so the next one needs another load.
    interstitialReady_ = false;
    interstitialUp_ = true;
    // Ties the timer to this show. With adSeconds 1, ad 1 shown at 0 s and closed by hand at 0.4 s
    // leaves a timer for 1 s; if ad 2 went up at 0.5 s, that timer holds id 1 against 2 and leaves
    // it up.
    const int id = ++interstitialShowId_;
    ServiceQueue::Post([] {
        interstitial.opened.Raise();
        interstitial.showSucceeded.Raise();
    });
    if (config_.adSeconds >= 0)
        ServiceQueue::PostAt(Time::unscaledTime + config_.adSeconds, [this, id] {
            if (interstitialUp_ && id == interstitialShowId_) CloseInterstitial();
        });
}

bool SimAdMediation::CloseInterstitial() {
    if (!interstitialUp_) return false;
    // Cleared before the event is posted, so a second close returns false and posts nothing.
    interstitialUp_ = false;
    ServiceQueue::Post([] { interstitial.closed.Raise(); });
    return true;
}

void SimAdMediation::ShowRewardedVideo(const std::string& placement) {
    rewardedShows.push_back(placement);
    if (!config_.rewardedAvailable || interstitialUp_ || rewardedShowing()) {
        ServiceQueue::Post([] { rewarded.showFailed.Raise("No video available"); });
        return;
    }
    // An empty string means that no video is up, so an unnamed placement needs a substitute name
    // for rewardedShowing() to work.
    rewardedUp_ = placement.empty() ? std::string("DefaultRewardedVideo") : placement;
    rewardGiven_ = false;
    const int id = ++rewardedShowId_;
    ServiceQueue::Post([] {
        rewarded.opened.Raise();
        rewarded.started.Raise();
    });
    if (config_.adSeconds >= 0)
        ServiceQueue::PostAt(Time::unscaledTime + config_.adSeconds, [this, id] {
            if (!rewardedShowing() || id != rewardedShowId_) return;
            // A reward already granted by hand is not granted again when the timer runs out.
            if (!rewardGiven_) GrantReward();
            CloseRewardedVideo();
        });
}

bool SimAdMediation::GrantReward() {
    if (!rewardedShowing() || rewardGiven_) return false;
    rewardGiven_ = true;
    // The placement info is captured now because CloseRewardedVideo may clear rewardedUp_ before
    // the delivery runs.
    ServiceQueue::Post([info = GetPlacementInfo(rewardedUp_)] {
        rewarded.ended.Raise();
        rewarded.rewarded.Raise(info);
    });
    return true;
}

bool SimAdMediation::CloseRewardedVideo() {
    if (!rewardedShowing()) return false;
    rewardedUp_.clear();
    ServiceQueue::Post([] { rewarded.closed.Raise(); });
    return true;
}

void SimAdMediation::SetRewardedAvailable(bool available) {
    if (config_.rewardedAvailable == available) return;
    config_.rewardedAvailable = available;
    ServiceQueue::Post([available] { rewarded.availabilityChanged.Raise(available); });
}

AdPlacement SimAdMediation::GetPlacementInfo(const std::string& placement) const {
    return {placement, "Reward", 1};
}
