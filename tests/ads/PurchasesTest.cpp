/*
 * Checks the ways a purchase turns into goods: IapButton through the SDK, the IAPManager store
 * module, and the restore of each. Answers are held back, so a test clicks or calls, runs a frame,
 * then completes or fails the request and looks at saved keys, skins, analytics events and banner.
 * Repeated purchases show which effects happen again and which are kept to the first time. Where
 * nothing may be granted, tests look for a missing key, not a zero value, so even writing a 0
 * would fail them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/IapButton.h"
#include "ads/PurchaseScene.h"
#include "ads/RestorePurchases.h"
#include "ads/TimerLastTouch.h"
#include "retention/PuckManager.h"

namespace {

using Purchases = PurchaseScene;

constexpr const char* kPackButton = "CanvasMenu/NoAdsButton/ChristmasPackButton";

TEST_F(Purchases, TheHomePackButtonGrantsTheBundleOnceItIsBoughtAndTheEventOnlyTheFirstTime) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ClickByPath(kPackButton));
        RunFrames(2);
        // Grants of the first round stay, so the state before the answer can be checked in that
        // round alone.
        if (round == 1) {
            EXPECT_FALSE(noAdsGranted()) << "nothing before the store has answered";
            EXPECT_FALSE(packSkinsUnlocked());
        }
        ASSERT_TRUE(services.CompletePurchase());
        RunFrames(1);
        EXPECT_EQ(Settings::GetInt("christmas_Pack"), 1);
        EXPECT_TRUE(noAdsGranted());
        EXPECT_TRUE(packSkinsUnlocked());
        // Still 1 in the second round, while the banner is destroyed on each answer, hence the
        // comparison with round below.
        EXPECT_EQ(services.analytics().Count("IAP_Bundle_Bought"), 1);
        EXPECT_EQ(services.ads().bannerDestroys, round);
        EXPECT_TRUE(services.sdk().IsNoAds()) << "no further ad of this scene";
        EXPECT_TRUE(TimerLastTouch::instance->removeAdsBought);
    }
    PuckManager* pucks = FindObjectOfType<PuckManager>(true);
    ASSERT_TRUE(pucks);
    for (size_t id : {6u, 7u, 8u})
        EXPECT_TRUE(pucks->unlockBooolPuckVariable->flags[id]) << "pack puck " << id;
    EXPECT_TRUE(SharedFlagList::Get("unlockedDecors").flags[10]) << "the pack's decoration";
    // Reads the save back, so the skins checked next come from what the grant stored and not from
    // memory.
    Data::instance->Load();
    EXPECT_TRUE(packSkinsUnlocked()) << "the skins are in the player save";
    Reload();
    // Reload() runs a single frame; the home screen is judged once its cover is gone.
    ASSERT_TRUE(RunUntil([&] { return !world().Find("CanvasCover/PanelProtectionLag"); }, 600));
    EXPECT_EQ(world().Find("CanvasMenu/NoAdsButton"), nullptr) << "no more offers once ads are gone";
    EXPECT_TRUE(SharedFlagList::Get("unlockedDecors").flags[10]) << "the pack's decoration is in its save";
}

TEST_F(Purchases, AnAnswerThatProvesNoBundlePurchaseGrantsNothing) {
    ASSERT_TRUE(ClickByPath(kPackButton));
    RunFrames(1);
    ASSERT_TRUE(services.FailPurchase("Payment declined"));
    RunFrames(1);
    // Answers the SDK could send: not purchased, or purchased but for another product.
    IapButton::OnBundlePurchase(ProductIds::christmasPack, false, "User cancelled");
    // A grant takes both the success flag and the pack's own id. These calls go straight to the
    // handler, past the store, and each lacks one of the two.
    IapButton::OnBundlePurchase(ProductIds::removeAds, true, "");
    IapButton::OnBundlePurchase("", true, "");
    EXPECT_FALSE(Settings::HasKey("christmas_Pack"));
    EXPECT_FALSE(Settings::HasKey("remove_Ads"));
    EXPECT_FALSE(packSkinsUnlocked());
    EXPECT_EQ(services.analytics().Count("IAP_Bundle_Bought"), 0);
    EXPECT_EQ(services.ads().bannerDestroys, 0);
}

TEST_F(Purchases, ABundleAnsweredAfterTheSceneChangedIsStillGranted) {
    ASSERT_TRUE(ClickByPath(kPackButton));
    RunFrames(1);
    Reload();
    // OnBundlePurchase() can be called without an object, so the grant does not hang on the button
    // that asked.
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    EXPECT_TRUE(noAdsGranted());
    EXPECT_TRUE(packSkinsUnlocked());
}

// The SDK's own no-ads state removes the ads; the button only logs, and the banner stays until the
// next scene asks the SDK.
TEST_F(Purchases, TheSdkNoAdsButtonLeavesTheRemovalToTheSdk) {
    auto* button = world().CreateObject("IapButton")->AddComponent<IapButton>();
    button->ClickPurchaseButton();
    RunFrames(1);
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    EXPECT_TRUE(log.Contains("Marek == BuyNoAds Purchase Success On IapButton"));
    EXPECT_TRUE(services.sdk().IsNoAds());
    EXPECT_FALSE(Settings::HasKey("remove_Ads"));
    EXPECT_EQ(services.ads().bannerDestroys, 0);
}

TEST_F(Purchases, TheStoreModuleSellsNoAdsAndThePack) {
    ASSERT_TRUE(IAPManager::instance && IAPManager::instance->IsInitialized());
    int raised = 0;
    // raised is a local captured by reference, so the listener is removed under the same owner
    // before the test returns.
    IAPManager::OnBundleBought.Add([&] { ++raised; }, this);
    IAPManager& iap = *IAPManager::instance;

    iap.BuyRemoveAds();
    RunFrames(1);
    EXPECT_TRUE(log.Contains("(***)Purchasing product asychronously: 'com.slidestack.removeads'"));
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    EXPECT_TRUE(noAdsGranted());
    EXPECT_EQ(services.analytics().Count("IAP_New_Bought"), 1);
    EXPECT_EQ(services.ads().bannerDestroys, 1) << "destroyed at once";
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(services.sdk().IsNoAds());

    iap.BuyRemoveAds();  // again: the SDK reports no ads now, so no second event
    RunFrames(1);
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    EXPECT_EQ(services.analytics().Count("IAP_New_Bought"), 1);

    iap.BuyRemoveAdsBundle();
    RunFrames(1);
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    EXPECT_TRUE(log.Contains("(***)You bought the removeAdsBundle_ChristmasPack"));
    EXPECT_TRUE(packSkinsUnlocked());
    EXPECT_EQ(services.analytics().Count("IAP_Bundle_Bought"), 1);
    // One for each of the three completed purchases, including the repeated no-ads that sent no
    // analytics event.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(
        services.store().completed,
        (std::vector<std::string>{ProductIds::removeAds, ProductIds::removeAds, ProductIds::christmasPack}));

    // The pack bought again through the SDK path sends no second event.
    ASSERT_TRUE(ClickByPath(kPackButton));
    RunFrames(1);
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(1);
    // The store module granted the pack and sent the event. The SDK path then sees the pack as
    // bought already, though its own button is used here for the first time.
    EXPECT_EQ(services.analytics().Count("IAP_Bundle_Bought"), 1);
    IAPManager::OnBundleBought.RemoveOwner(this);
}

TEST_F(Purchases, TheStoreModuleGrantsOnlyItsOwnProductsWithAReceipt) {
    int raised = 0;
    IAPManager::OnBundleBought.Add([&] { ++raised; }, this);
    struct Case {
        StoreProduct product;
        ProcessingResult result;
        const char* logged;
    };
    // An unknown product is answered Complete although it has a receipt, while one of the module's
    // own without a receipt stays Pending. Neither grants anything.
    const Case cases[] = {
        {{"com.example.other", "com.example.other", ProductType::NonConsumable, true, true},
         ProcessingResult::Complete,
         "(***)Purchase Failed"},
        {{ProductIds::removeAds, ProductIds::removeAds, ProductType::NonConsumable, false, true},
         ProcessingResult::Pending,
         "not granted"},
        {{ProductIds::christmasPack, ProductIds::christmasPack, ProductType::NonConsumable, false, true},
         ProcessingResult::Pending,
         "not granted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product.id + (c.product.hasReceipt ? " with receipt" : " without receipt"));
        // Two rows expect the same text, so a line left by the row before would hide a missing
        // one.
        log.Clear();
        EXPECT_EQ(IAPManager::instance->ProcessPurchase(c.product), c.result);
        EXPECT_TRUE(log.Contains(c.logged));
    }
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Settings::HasKey("remove_Ads"));
    EXPECT_FALSE(packSkinsUnlocked());
    EXPECT_EQ(services.analytics().Count("IAP_New_Bought") + services.analytics().Count("IAP_Bundle_Bought"),
              0);

    IAPManager::instance->BuyRemoveAds();
    RunFrames(1);
    ASSERT_TRUE(services.FailPurchase());
    RunFrames(1);
    EXPECT_TRUE(
        log.Contains("(***)OnPurchaseFailed: FAIL. Product: 'com.slidestack.removeads', "
                     "PurchaseFailureReason: UserCancelled"));
    EXPECT_FALSE(Settings::HasKey("remove_Ads"));
    IAPManager::OnBundleBought.RemoveOwner(this);
}

TEST_F(Purchases, TheStoreModuleManagerIsKeptAcrossScenesAndChecksReceiptsWithoutEvents) {
    IAPManager* first = IAPManager::instance.get();
    Reload();
    RunFrames(2);
    // The scene load must neither replace the manager nor leave a second one beside it.
    EXPECT_EQ(IAPManager::instance.get(), first);
    EXPECT_EQ(world().FindObjectsOfType<IAPManager>().size(), 1u);

    IAPManager::instance->CheckWhatIsBought();
    EXPECT_FALSE(Settings::HasKey("remove_Ads")) << "nothing owned";
    services.SetLegacyOwned(ProductIds::christmasPack);
    // The receipt check grants like a purchase, with the no-ads key, the pack key and the skins,
    // but sends no event because nothing was bought now.
    IAPManager::instance->CheckWhatIsBought();
    EXPECT_TRUE(noAdsGranted());
    EXPECT_EQ(Settings::GetInt("christmas_Pack"), 1);
    EXPECT_TRUE(packSkinsUnlocked());
    EXPECT_EQ(services.analytics().Count("IAP_Bundle_Bought"), 0);
}

TEST_F(Purchases, TheStoreModuleRestoresOnlyOnApplePlatforms) {
    services.SetLegacyOwned(ProductIds::removeAds);
    struct Case {
        DevicePlatform platform;
        int restores;
        const char* logged;
    };
    // Order matters: the iPhone row grants no-ads, which stays, and the request count runs on over
    // both rows, so Android with its 0 and its missing grant must come first.
    const Case cases[] = {
        {DevicePlatform::Android, 0,
         "(***)RestorePurchases FAIL. Not supported on this platform. Current = Android"},
        {DevicePlatform::IPhone, 1, "(***)RestorePurchases continuing: True. If no further messages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PlatformName(c.platform));
        services.config().platform = c.platform;
        IAPManager::instance->RestorePurchases();
        RunFrames(1);
        EXPECT_EQ(services.store().restoreRequests, c.restores);
        EXPECT_TRUE(log.Contains(c.logged));
        // The owned product comes back through the purchase listener on Apple platforms only.
        EXPECT_EQ(noAdsGranted(), c.restores == 1);
    }
}

class StoreNotReady : public PurchaseScene {
    // Called from SetUp() before the scene loads, so the store module starts up and gets no answer
    // until the test gives one.
    void Configure() override { services.config().storeInit = StoreInitAnswer::Manual; }
};

TEST_F(StoreNotReady, PurchasesAndRestoresWaitForTheStoreModule) {
    IAPManager& iap = *IAPManager::instance;
    EXPECT_FALSE(iap.IsInitialized());
    iap.BuyRemoveAds();
    iap.RestorePurchases();
    EXPECT_TRUE(log.Contains("(***)BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(log.Contains("(***)RestorePurchases FAIL. Not initialized."));
    // Refused, not kept: nothing reached the store while the module was waiting.
    EXPECT_TRUE(services.store().purchaseRequests.empty());
    ASSERT_TRUE(services.store().AnswerInit(false));
    RunFrames(1);
    EXPECT_TRUE(log.Contains("(***)OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    EXPECT_FALSE(iap.IsInitialized());
}

// The SDK's restore: what the player owns is granted at once; the packs' currencies are not.
struct RestoreCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::vector<const char*> owned;
    bool noAds, packItems;
};

class SdkRestore : public PurchaseScene, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(SdkRestore, GrantsWhatIsOwned) {
    // Set after the scene is up and before the click, so the grant must come from what the restore
    // button finds, not from startup.
    for (const char* id : GetParam().owned) services.SetLegacyOwned(id);
    const Wallet before = wallet();
    FindObjectOfType<RestorePurchases>(true)->ClickRestorePurchaseButton();
    EXPECT_EQ(services.sdk().restoreRequests, 1);
    // No frame is run and the restore itself is still unanswered, so these grants are made within
    // the click. Pack01, for example, gives no-ads without the skins, while ChristmasPack gives
    // both.
    EXPECT_EQ(noAdsGranted(), GetParam().noAds);
    EXPECT_EQ(packSkinsUnlocked(), GetParam().packItems);
    // Restoring leaves this key out even for ChristmasPack, whose skins are granted.
    EXPECT_FALSE(Settings::HasKey("christmas_Pack"));
    EXPECT_TRUE(wallet() == before);
}

INSTANTIATE_TEST_SUITE_P(Owned, SdkRestore,
                         ::testing::Values(RestoreCase{"Nothing", {}, false, false},
                                           RestoreCase{"Pack01", {ProductIds::pack01}, true, false},
                                           RestoreCase{"Pack02", {ProductIds::pack02}, true, false},
                                           RestoreCase{
                                               "ChristmasPack", {ProductIds::christmasPack}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Purchases, WhatTheSdkRestoreBringsBackIsGrantedWhenItSucceeds) {
    auto* restore = FindObjectOfType<RestorePurchases>(true);
    restore->ClickRestorePurchaseButton();
    restore->ClickRestorePurchaseButton();
    // Owned only after both clicks, so the clicks had nothing to grant and what follows must come
    // from the answer. Clicking twice would log success twice if each click added a listener.
    services.SetLegacyOwned(ProductIds::pack02);  // found by the restore
    ASSERT_TRUE(services.FailRestore());
    RunFrames(1);
    EXPECT_FALSE(Settings::HasKey("remove_Ads")) << "a failed restore proves nothing";
    ASSERT_TRUE(services.CompleteRestore());
    RunFrames(1);
    EXPECT_TRUE(noAdsGranted());
    EXPECT_EQ(log.Count("Restore Purchase Success"), 1) << "one listener for the button";
}

TEST_F(Purchases, TheRestoreButtonIsHiddenAndTheConnectingPanelShowsThreeSeconds) {
    ASSERT_TRUE(ClickByPath("CanvasMenu/NoAdsButton"));
    RunFrames(2);
    ASSERT_EQ(top(), "NoAdsPopUp");
    EXPECT_EQ(world().Find("CanvasNoAdsPopUp/OfferWindow/RestoreButton"), nullptr);

    auto* restore = FindObjectOfType<RestorePurchases>(true);
    // The button is hidden, so it is switched on by hand before its panel is opened.
    restore->gameObject()->SetActive(true);
    restore->OpennPanelConnectingToStore();
    EXPECT_NE(world().Find("CanvasNoAdsPopUp/ConnectingPanel"), nullptr);
    RunSeconds(2.9);
    EXPECT_NE(world().Find("CanvasNoAdsPopUp/ConnectingPanel"), nullptr);
    // 2.9 s was still inside the three seconds; 2.9 + 0.2 = 3.1 s is past them.
    RunSeconds(0.2);
    EXPECT_EQ(world().Find("CanvasNoAdsPopUp/ConnectingPanel"), nullptr);
}

}  // namespace
