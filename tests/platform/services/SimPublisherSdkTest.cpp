/*
 * Exercises the simulated publisher SDK: start-up, remote values, ad removal, purchases, restores
 * and level notifications. Tests call it as the game would and use the service driver to hold or
 * give the answers. A request does not call back from inside itself; the answer arrives on a later
 * frame, so checks are paired, one right after the call and one after running frames. Callbacks
 * write to local variables, which therefore have to outlive those frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"

namespace {

class SdkTest : public AppRun {
protected:
    ServiceDriver d;
    PublisherSdk& sdk() { return Services::sdk(); }
};

TEST_F(SdkTest, ReadyComesOnceAfterTheDelayOfTheFirstInitAndLateListenersAtTheNextDelivery) {
    std::vector<std::string> calls;
    sdk().AddLoadedListener([&](bool ok, const std::string&) { calls.push_back(ok ? "loaded" : "bad"); });
    sdk().AddReadyListener([&] { calls.push_back("ready"); });
    sdk().Initialize({{"CvIsLegacyNoAds", false}});
    RunSeconds(0.5);
    sdk().Initialize();  // a repeat does not restart the countdown
    // Before the SDK is ready the caller's default comes back.
    EXPECT_EQ(sdk().GetRemoteInt("AdsNoTouch", 2), 2);
    RunUntil([&] { return sdk().IsReady(); });
    // Ready is due 1 s after the first call. A countdown restarted at 0.5 s would end near 1.5 s,
    // far outside the tolerance of one and a half frames.
    EXPECT_NEAR(Time::unscaledTime, 1.0, 1.5 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "ready"}));

    sdk().AddReadyListener([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.size(), 2u);  // never inside the call
    RunFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "ready", "late"}));
}

TEST_F(SdkTest, HeldReadyWaitsForTheDriverAndRemoteValuesApplyOnceReady) {
    d.HoldReady();
    d.SetRemoteInt("AdsNoTouch", 5);
    int ready = 0;
    sdk().AddReadyListener([&] { ++ready; });
    sdk().Initialize();
    RunSeconds(30);
    EXPECT_EQ(ready, 0);
    // The driver only releases the answer; listeners hear it when the next frame delivers it.
    d.DeliverReady();
    EXPECT_EQ(ready, 0);
    RunFrames(1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(sdk().GetRemoteInt("AdsNoTouch", 2), 5);
    // A key that was never set still yields the caller's default once ready.
    EXPECT_EQ(sdk().GetRemoteInt("Other", 7), 7);
}

TEST_F(SdkTest, LegacyNoAdsComesFromTheLastInitThatCarriedItOrFromOwningTheProduct) {
    sdk().Initialize({{"CvIsLegacyNoAds", true}});
    // This call carries no flag, so the earlier true stays in force; only an explicit false, as
    // below, replaces it.
    sdk().Initialize();
    EXPECT_TRUE(sdk().IsNoAds());
    sdk().Initialize({{"CvIsLegacyNoAds", false}});
    EXPECT_FALSE(sdk().IsNoAds());
    sdk().BuyNoAds(nullptr);
    EXPECT_FALSE(sdk().IsNoAds());  // owned once the answer is delivered
    RunFrames(1);
    EXPECT_TRUE(sdk().IsNoAds());
}

// Adds nothing to Component; it exists to be the owner of a purchase callback.
struct Buyer : Component {};

TEST_F(SdkTest, PurchaseAnswersByConfigOrByHandAndSkipDeadOwners) {
    struct Case {
        PurchaseAnswer answer;
        bool purchased;
        std::string reason;
    };
    for (const Case& c : {Case{PurchaseAnswer::Purchased, true, ""}, Case{PurchaseAnswer::Failed, false, "Payment declined"},
                          Case{PurchaseAnswer::Cancelled, false, "User cancelled"}}) {
        // The same SDK serves every round, so the configured answer has to be read anew for each
        // purchase.
        d.config().purchase = c.answer;
        std::vector<std::string> got;
        sdk().BuyProduct("p", [&](const std::string& id, bool ok, const std::string& why) {
            got.push_back(id + (ok ? ":yes:" : ":no:") + why);
        });
        EXPECT_TRUE(got.empty());
        RunFrames(1);
        EXPECT_EQ(got, (std::vector<std::string>{"p" + std::string(c.purchased ? ":yes:" : ":no:") + c.reason}));
    }

    d.HoldPurchases();
    auto* owner = world().CreateObject("buyer")->AddComponent<Buyer>();
    int answered = 0;
    // The amounts tell the outcomes apart in one number: 1 for a success on q, 100 for a failure
    // on q, 1000 for any answer to r.
    sdk().BuyProduct("q", [&](const std::string&, bool ok, const std::string&) { answered += ok ? 1 : 100; });
    sdk().BuyProduct("r", [&](const std::string&, bool, const std::string&) { answered += 1000; }, owner);
    RunSeconds(5);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(d.sdk().purchasesWaiting(), 2u);
    // Held purchases are answered oldest first, so this fails q and leaves r waiting.
    EXPECT_TRUE(d.FailPurchase());
    RunFrames(1);
    EXPECT_EQ(answered, 100);
    EXPECT_FALSE(sdk().IsProductOwned("q"));
    // The owner has to be gone before the purchase completes, otherwise its callback would add
    // 1000.
    world().Destroy(owner->gameObject());
    RunFrames(1);
    EXPECT_TRUE(d.CompletePurchase());
    RunFrames(1);
    EXPECT_EQ(answered, 100);                 // its owner is gone: no call
    EXPECT_TRUE(sdk().IsProductOwned("r"));  // but the purchase stands
    // With nothing waiting there is nothing to answer, and the driver says so.
    EXPECT_FALSE(d.CompletePurchase());
    // Requests are recorded whatever their outcome; the three p entries are the purchased, failed
    // and cancelled rounds.
    EXPECT_EQ(d.sdk().purchaseRequests, (std::vector<std::string>{"p", "p", "p", "q", "r"}));
}

TEST_F(SdkTest, RestoreReportsToEveryLiveListenerLater) {
    d.HoldRestores();
    std::vector<bool> got;
    sdk().AddRestoreListener([&](bool ok) { got.push_back(ok); });
    sdk().RestorePurchases();
    // Two requests are held separately, so the driver answers them one by one and the listener
    // hears both results in that order.
    sdk().RestorePurchases();
    RunFrames(2);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(d.FailRestore());
    EXPECT_TRUE(d.CompleteRestore());
    RunFrames(1);
    EXPECT_EQ(got, (std::vector<bool>{false, true}));
}

TEST_F(SdkTest, LevelNotificationsAreRecordedAndAnsweredOnceLater) {
    int done = 0;
    sdk().LevelStarted(3, [&] { ++done; });
    sdk().LevelCompleted(3, [&] { ++done; });
    EXPECT_EQ(done, 0);
    RunFrames(3);
    // One call from each notification; three frames leave room for a repeated callback to show up
    // as a higher count.
    EXPECT_EQ(done, 2);
    // The size must be asserted first, since the checks below index the second entry.
    ASSERT_EQ(d.sdk().levelCalls.size(), 2u);
    EXPECT_EQ(d.sdk().levelCalls[1].kind, SimPublisherSdk::LevelKind::Completed);
    EXPECT_EQ(d.sdk().levelCalls[1].level, 3);
}

}  // namespace
