/*
 * Drives the simulated ad network through the interface the game uses and compares the events it
 * raises with the expected sequence. The fixture subscribes to the events and stores their names;
 * a test makes a request, runs frames so the answer can arrive, then takes the names gathered
 * since the last look. The service driver stands on the other side, holding ads open, answering
 * them by hand or changing what is available.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/services/Services.h"

namespace {

// Records the ad network's events in the order they came.
class AdsTest : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        // The generic listener accepts whatever arguments an event carries and ignores them, so
        // one helper serves events of different signatures. The name is captured by value because
        // it must outlive this call.
        auto add = [this](auto& ev, std::string name) { ev.Add([this, name](auto&&...) { events.push_back(name); }); };
        add(AdMediation::banner.loaded, "banner.loaded");
        add(AdMediation::banner.loadFailed, "banner.failed");
        add(AdMediation::interstitial.ready, "i.ready");
        add(AdMediation::interstitial.loadFailed, "i.loadFailed");
        add(AdMediation::interstitial.opened, "i.opened");
        add(AdMediation::interstitial.showFailed, "i.showFailed");
        add(AdMediation::interstitial.closed, "i.closed");
        add(AdMediation::rewarded.rewarded, "rv.rewarded");
        add(AdMediation::rewarded.closed, "rv.closed");
        add(AdMediation::rewarded.showFailed, "rv.showFailed");
    }
    // Taking also empties the list, so a later check sees only newer events.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    ServiceDriver d;
    AdMediation& ads() { return Services::ads(); }
    std::vector<std::string> events;
};

TEST_F(AdsTest, InterstitialLoadsShowsOnceAndClosesAfterItsTime) {
    // Nothing has been loaded yet, so the request is answered with a failure event rather than an
    // ad.
    ads().ShowInterstitial();
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"i.showFailed"}));
    ads().LoadInterstitial();
    EXPECT_FALSE(ads().IsInterstitialReady());
    RunFrames(1);
    EXPECT_TRUE(ads().IsInterstitialReady());
    ads().ShowInterstitial();
    EXPECT_FALSE(ads().IsInterstitialReady());  // at once: the game may ask again this frame
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"i.ready", "i.opened"}));
    // The ad must still be open after 0.9 s and closed after 1.1 s, which brackets its showing
    // time without depending on the exact frame.
    RunSeconds(0.9);
    EXPECT_TRUE(Take().empty());
    RunSeconds(0.2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"i.closed"}));

    // The setting is changed on the running simulation and has to affect the very next load.
    d.config().interstitialFills = false;
    ads().LoadInterstitial();
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"i.loadFailed"}));
}

TEST_F(AdsTest, HeldRewardedVideoReportsRewardAndCloseInTheOrderAnswered) {
    d.HoldAds();
    for (bool rewardFirst : {true, false}) {
        ads().ShowRewardedVideo("Revive_RV");
        RunSeconds(3);
        // Whatever was raised while the video opened is discarded, so the comparison below covers
        // only the driver's answers.
        Take();
        if (rewardFirst) {
            EXPECT_TRUE(d.ads().GrantReward());
            EXPECT_TRUE(d.ads().CloseRewardedVideo());
        } else {
            // Closing without a reward is a valid answer; the reward attempted afterwards is
            // refused and must raise no event.
            EXPECT_TRUE(d.ads().CloseRewardedVideo());
            EXPECT_FALSE(d.ads().GrantReward());  // closed: no reward any more
        }
        RunFrames(1);
        const std::vector<std::string> want =
            rewardFirst ? std::vector<std::string>{"rv.rewarded", "rv.closed"} : std::vector<std::string>{"rv.closed"};
        EXPECT_EQ(Take(), want);
    }
    d.MakeRewardedAvailable(false);
    EXPECT_FALSE(ads().IsRewardedVideoAvailable());
    ads().ShowRewardedVideo("x");
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rv.showFailed"}));
}

TEST_F(AdsTest, ADestroyedBannerNeverShowsFromALoadUnderWay) {
    ads().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    // The banner is destroyed before a frame has run, while its load is still unanswered. That
    // answer must be swallowed, and displaying afterwards must show nothing.
    ads().DestroyBanner();
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
    ads().DisplayBanner();
    EXPECT_FALSE(d.ads().bannerVisible);

    // Destroying cancels only the earlier load; a fresh one completes and can be displayed.
    ads().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner.loaded"}));
    ads().DisplayBanner();
    EXPECT_TRUE(d.ads().bannerVisible);
}

}  // namespace
