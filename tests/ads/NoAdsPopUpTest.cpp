/*
 * Plays through the no-ads offer: its bonus countdown, its delayed No Thanks button and the
 * purchase whose bonus depends on that countdown. A purchase stays unanswered until the test
 * completes or fails it, so waiting, a scene change or another click can come in between. Wallets
 * taken before and after the answer show whether the bonus was paid, and paid once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/NoAdsButtonOnPopUp.h"
#include "ads/PurchaseScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kBuy = "CanvasNoAdsPopUp/OfferWindow/NoAdsButton";
constexpr const char* kNoThanks = "CanvasNoAdsPopUp/OfferWindow/NoThanks";

class NoAdsPopUp : public PurchaseScene {
public:
    // Searches hidden objects too, so tests can set the countdown while the pop-up is closed and
    // read it after the button is gone.
    NoAdsButtonOnPopUp& button() { return *FindObjectOfType<NoAdsButtonOnPopUp>(true); }
    std::string timerText() { return button().textTimer->text; }
    void Open() {
        ASSERT_TRUE(ClickByPath("CanvasMenu/NoAdsButton"));
        RunFrames(1);
        ASSERT_EQ(top(), "NoAdsPopUp");
    }
    static Wallet Plus(Wallet w) {
        return {w.coins + NoAdsButtonOnPopUp::kBonusCoins, w.diamonds + NoAdsButtonOnPopUp::kBonusDiamonds,
                w.keys + NoAdsButtonOnPopUp::kBonusKeys};
    }
};

TEST_F(NoAdsPopUp, OpensFromHomeWithItsCountdownAndItsNoThanksUsableAfterADelay) {
    // The second pass proves that an opening starts the 30 s over: it must show 29s again,
    // although the first had got to 28s.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        Open();
        EXPECT_EQ(timerText(), "29s") << "the first second counts at once";
        EXPECT_FLOAT_EQ(button().ImageTimer->fillAmount(), 29.0f / 30.0f);
        EXPECT_FALSE(ClickByPath(kNoThanks));
        RunSeconds(1.9);
        EXPECT_EQ(timerText(), "28s");
        ASSERT_TRUE(ClickByPath(kNoThanks));
        RunFrames(1);
        EXPECT_EQ(top(), "Menu");
        EXPECT_EQ(world().Find("CanvasNoAdsPopUp"), nullptr);
    }
    // Closed and opened again before the delay is over: the new opening waits its own delay.
    Open();
    RunSeconds(1);
    GameStateController::instance()->SwitchState("Menu");
    Open();
    // This makes 2 s since the first opening, which would be enough had its delay run on (1.9 s
    // sufficed above), but 1 s since this one, which is too short.
    RunSeconds(1);
    EXPECT_FALSE(ClickByPath(kNoThanks));
}

// A length of n seconds shows n-1 first and hides the button after n steps of one second.
TEST_F(NoAdsPopUp, TheCountdownHidesTheButtonWhenItRunsOut) {
    struct Case {
        int length;
        const char* first;
        float fill;  // a length of 0 never counts: the fill stays where the last countdown left it
    };
    for (const Case& c : {Case{5, "4s", 0.8f}, Case{0, "0s", 0.0f}}) {
        SCOPED_TRACE(c.length);
        button().timerBonusRewardTime = c.length;
        // A countdown that has run out leaves this flag set and the button hidden; both are put
        // back before the next opening.
        button().timerIsOver = false;
        button().gameObject()->SetActive(true);
        Open();
        EXPECT_EQ(timerText(), c.first);
        EXPECT_FLOAT_EQ(button().ImageTimer->fillAmount(), c.fill);
        if (c.length > 0) {
            // After 4.9 s of 5 the text is already 0s but the button remains; at 5.1 s the last
            // step has hidden it. A length of 0 skips this part and is over at once.
            RunSeconds(c.length - 0.1);
            EXPECT_EQ(timerText(), "0s");
            EXPECT_NE(world().Find(kBuy), nullptr);
            RunSeconds(0.2);
        }
        EXPECT_EQ(world().Find(kBuy), nullptr);
        EXPECT_TRUE(button().timerIsOver);
        // The click fails until the button's delay is over, so it is tried again until it works;
        // the next case must start from home.
        ASSERT_TRUE(RunUntil([&] { return ClickByPath(kNoThanks); }, 200));
        RunFrames(1);
    }
}

TEST_F(NoAdsPopUp, BuyingPausesTheCountdownSoALateAnswerStillPaysOnce) {
    Open();
    RunSeconds(2);
    ASSERT_TRUE(ClickByPath(kBuy));
    const std::string paused = timerText();
    // Twice the length of 30 s, so a countdown that kept running would have hidden the button.
    RunSeconds(60);
    EXPECT_EQ(timerText(), paused);
    ASSERT_NE(world().Find(kBuy), nullptr);
    const Wallet before = wallet();
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    EXPECT_TRUE(wallet() == Plus(before));
    EXPECT_TRUE(services.sdk().IsNoAds());
    EXPECT_FALSE(Settings::HasKey("remove_Ads")) << "the SDK's state carries the removal";
    EXPECT_EQ(services.ads().bannerDestroys, 0);

    ASSERT_TRUE(ClickByPath(kBuy));  // the SDK may answer an owned product as bought again
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    EXPECT_TRUE(wallet() == Plus(before)) << "one bonus per purchase";
}

TEST_F(NoAdsPopUp, AFailedPurchaseGivesNothingAndALaterOneStillPays) {
    Open();
    const Wallet before = wallet();
    ASSERT_TRUE(ClickByPath(kBuy));
    ASSERT_TRUE(services.FailPurchase("Payment declined"));
    RunFrames(1);
    EXPECT_TRUE(wallet() == before);
    EXPECT_FALSE(services.sdk().IsNoAds());
    // 40 s is past the 30 s length: the failed answer must not set the countdown going again, or
    // the later purchase would lose its bonus.
    RunSeconds(40);
    ASSERT_NE(world().Find(kBuy), nullptr) << "still paused";
    ASSERT_TRUE(ClickByPath(kBuy));
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    EXPECT_TRUE(wallet() == Plus(before));
}

TEST_F(NoAdsPopUp, AnAnswerAfterTheSceneChangedStillPays) {
    Open();
    ASSERT_TRUE(ClickByPath(kBuy));
    Reload();
    const Wallet before = wallet();
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    EXPECT_TRUE(wallet() == Plus(before));
}

TEST_F(NoAdsPopUp, NoBonusAfterTheCountdownOrForAPlayerWhoOwnsNoAdsAlready) {
    struct Case {
        const char* name;
        std::function<void(NoAdsPopUp&)> before;
    };
    const Case cases[] = {
        {"countdown over",
         [](NoAdsPopUp& t) {
             t.button().timerBonusRewardTime = 2;
             t.Open();
             t.RunSeconds(2.5);
         }},
        {"no ads owned",
         [](NoAdsPopUp& t) {
             t.services.SetLegacyOwned(t.services.config().noAdsProduct);
             GameStateController::instance()->SwitchState("NoAdsPopUp");  // home offers it no more
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(*this);
        const Wallet before = wallet();
        // Called directly, since in the first case the countdown has already hidden the button
        // from clicks.
        button().TriggerNoAds();
        ASSERT_TRUE(services.CompletePurchase());
        RunFrames(1);
        EXPECT_TRUE(wallet() == before);
        ASSERT_TRUE(RunUntil([&] { return ClickByPath(kNoThanks); }, 200));
        RunFrames(1);
    }
}

}  // namespace
