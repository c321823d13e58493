// The service overlay: it follows what the simulated services show, holds an ad until its countdown
// ends, grants a rewarded video's reward then, and answers purchases through the back ends.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include "app/overlay/ServiceOverlay.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/services/ServiceSim.h"

// Drives a ServiceOverlay by hand against the simulated services, with ads and purchases held
// until the overlay answers them. Each test opens something through Services, calls Update so that
// the overlay picks it up, taps a button, and runs a frame before reading what the callbacks
// counted. Update is given the time that passes, so a countdown can be run through in one call.
class Overlay : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        services.HoldAds();
        services.HoldPurchases();
    }
    glm::vec2 Middle(const Rect& r) const { return r.center(); }
    ServiceDriver services;
    ServiceOverlay overlay;
};

TEST_F(Overlay, InterstitialClosesOnlyAfterItsCountdown) {
    int closed = 0;
    AdMediation::interstitial.closed.Add([&] { ++closed; });
    services.MakeInterstitialAvailable();
    Services::ads().ShowInterstitial();
    // A step of zero lets the overlay pick up the ad without using any of its countdown.
    overlay.Update(0);
    ASSERT_EQ(overlay.kind(), ServiceOverlay::Kind::Interstitial);

    EXPECT_TRUE(overlay.Tap(Middle(ServiceOverlay::CloseButton())));  // taken, but too early
    EXPECT_TRUE(overlay.Tap({540, 200}));                              // taps never fall through
    RunFrames(1);
    EXPECT_EQ(closed, 0);

    overlay.Update(ServiceOverlay::kAdCountdown);
    overlay.Tap(Middle(ServiceOverlay::CloseButton()));
    RunFrames(1);
    EXPECT_EQ(closed, 1);
    // After this step the overlay has let go of the closed ad, and Tap returns false to leave the
    // tap to what lies beneath.
    overlay.Update(0);
    EXPECT_FALSE(overlay.active());
    EXPECT_FALSE(overlay.Tap({540, 960}));
}

TEST_F(Overlay, RewardedVideoRewardsWhenTheCountdownEnds) {
    int rewards = 0, closes = 0;
    AdMediation::rewarded.rewarded.Add([&](const AdPlacement&) { ++rewards; });
    AdMediation::rewarded.closed.Add([&] { ++closes; });
    services.MakeRewardedAvailable();
    Services::ads().ShowRewardedVideo("Revive");
    overlay.Update(0);
    ASSERT_EQ(overlay.kind(), ServiceOverlay::Kind::Rewarded);
    overlay.Update(ServiceOverlay::kAdCountdown - 0.5f);
    RunFrames(1);
    EXPECT_EQ(rewards, 0);
    // The first step passes the end of the countdown by 0.5; the second would expose a reward
    // granted again.
    overlay.Update(1);
    overlay.Update(1);  // once only
    RunFrames(1);
    EXPECT_EQ(rewards, 1);
    overlay.Tap(Middle(ServiceOverlay::CloseButton()));
    RunFrames(1);
    EXPECT_EQ(closes, 1);
}

TEST_F(Overlay, PurchaseConfirmOrCancel) {
    struct Case {
        Rect button;
        bool bought;
    };
    // Both cases share one overlay, so the first must leave it inactive before the second purchase
    // opens.
    for (const Case& c : {Case{ServiceOverlay::ConfirmButton(), true}, Case{ServiceOverlay::CancelButton(), false}}) {
        int answers = 0;
        bool bought = false;
        Services::sdk().BuyProduct("coins_pack", [&](const std::string&, bool ok, const std::string&) {
            ++answers;
            bought = ok;
        });
        overlay.Update(0);
        ASSERT_EQ(overlay.kind(), ServiceOverlay::Kind::Purchase);
        overlay.Tap({540, 300});  // outside both buttons: still waiting
        RunFrames(1);
        EXPECT_EQ(answers, 0);
        overlay.Tap(c.button.center());
        RunFrames(1);
        // bought starts out false, so on a cancel only this count shows that an answer came.
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(bought, c.bought);
        overlay.Update(0);
        EXPECT_FALSE(overlay.active());
    }
}
#endif
