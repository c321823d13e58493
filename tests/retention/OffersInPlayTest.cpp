// The new-skin gauge offer and the seasonal bundle popup in the game scene, driven by clicks and
// videos as a player would.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/assets/SharedVariables.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Settings.h"
#include "platform/ui/Text.h"
#include "ads/IAPManager.h"
#include "ads/ProductIds.h"
#include "platform/ui/Image.h"
#include "retention/BundlePopUpState.h"
#include "flow/DiamondsData.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/ItemPreview.h"
#include "zoo/ZooCentralIslandData.h"
#include "retention/NewSkinOffer.h"
#include "retention/ShadowsRejectedData.h"
#include "retention/SkinsTool.h"

namespace {

constexpr const char* kWindow = "CanvasNewSkinOffer/OfferWindow/";

class OffersInPlay : public AppRun {
protected:
    void LoadGame(int level) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
        services.HoldAds();
        services.ads().CloseInterstitial();  // the idle one of the home screen, if it is up
        RunFrames(2);
    }
    void OpenOffer(float storedGauge) {
        Settings::SetFloat("gaugeReward", storedGauge);
        GameStateController::instance()->SwitchState("NewSkinOffer");
    }
    bool CoverUp() { return world().Find("CanvasCover/PanelProtectionLag") != nullptr; }
    bool Shown(const std::string& path) { return world().Find(path) != nullptr; }
    bool InWindow(const std::string& path) { return Shown(kWindow + path); }
    std::string TextIn(const std::string& path) {
        SceneObject* o = world().Find(kWindow + path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    std::string top() {
        AState* s = GameStateController::instance()->topState();
        return s ? s->GetName() : "";
    }
    void WatchVideo(const std::string& button) {
        ASSERT_TRUE(ClickByPath(kWindow + button));
        RunFrames(1);
        ASSERT_TRUE(services.ads().GrantReward());
        ASSERT_TRUE(services.ads().CloseRewardedVideo());
        RunFrames(2);
    }
    void Continue() {
        const int loads = world().sceneLoadCount();
        ASSERT_TRUE(ClickByPath(std::string(kWindow) + "NoThanksButton"));
        ClickByPath(std::string(kWindow) + "NoThanksButton");  // a second tap goes nowhere
        ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads && !CoverUp(); }, 1200));
    }
    PlayerData SavedPlayer() {
        PlayerData d;
        EXPECT_TRUE(SaveFile<PlayerData>("/data1113.dat").TryRead(d));
        return d;
    }
    ServiceDriver services;
};

// Each showing adds its share; a fill above 0.97 counts as full and shows the claim and lose
// controls instead of the boost and decline ones. An amount above 1 is kept and shows full.
TEST_F(OffersInPlay, TheGaugeFillsByItsShareAndShowsTheControlsOfItsState) {
    struct Case {
        float stored, after;
        const char* percent;
        bool full;
    };
    for (const Case& c : {Case{0, 0.25f, "25%", false}, Case{0.5f, 0.75f, "75%", false},
                          Case{0.75f, 1.0f, "100%", true}, Case{0.98f, 0.98f, "98%", true},
                          Case{5, 5, "100%", true}}) {
        SCOPED_TRACE(c.stored);
        LoadGame(11);
        OpenOffer(c.stored);
        EXPECT_EQ(top(), "NewSkinOffer");
        EXPECT_FLOAT_EQ(Settings::GetFloat("gaugeReward"), c.after);
        EXPECT_EQ(Settings::GetInt("unlockShadowSkin"), 5);
        RunSeconds(1.9);
        EXPECT_EQ(TextIn("Gauge/Percentage"), c.percent);
        EXPECT_EQ(InWindow("ClaimSkinButton"), c.full);
        EXPECT_EQ(InWindow("AddPercentageButton"), !c.full);
        EXPECT_EQ(InWindow("NoThanksButton/TextLoseIt_WW"), c.full);
        EXPECT_EQ(InWindow("NoThanksButton/TextNoThanks_WW"), !c.full);
        EXPECT_FALSE(InWindow("NoThanksButton/TextTapToContinue_WW"));
        // The skin the gauge fills toward: the first of the offer's queue.
        SceneObject* picture = world().Find("CanvasNewSkinOffer/OfferWindow/ModelPanel/Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetComponent<ItemPreview>()->shownId(), 13);
    }
}

TEST_F(OffersInPlay, DecliningANotFullGaugeKeepsTheSkinAndTheAmountForTheNextOffer) {
    LoadGame(11);
    OpenOffer(0);
    EXPECT_EQ(TextIn("AddPercentageButton/Text"), "+50%");
    EXPECT_FALSE(ClickByPath(std::string(kWindow) + "NoThanksButton"));  // it waits 1.8 s
    RunSeconds(1.9);
    Continue();
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 12);
    EXPECT_FLOAT_EQ(Settings::GetFloat("gaugeReward"), 0.25f);
    EXPECT_EQ(SkinsTool::instance->allShadowSkins.front(), "Skin_13");
    EXPECT_FALSE(SharedFlagList::Get("shadowsRejected").flags[13]);
}

TEST_F(OffersInPlay, DecliningAFullGaugeResetsItAndTurnsTheSkinIntoAVideoItem) {
    LoadGame(13);
    OpenOffer(0.98f);
    RunSeconds(1.9);
    Continue();
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 14);
    EXPECT_FLOAT_EQ(Settings::GetFloat("gaugeReward"), 0);
    ShadowsRejectedData rejected;
    ASSERT_TRUE(SaveFile<ShadowsRejectedData>("/shadowsRejectedData.dat").TryRead(rejected));
    EXPECT_TRUE(rejected.shadowRejectedBool[13]);
    EXPECT_EQ(SkinsTool::instance->allShadowSkins.front(), "Skin_14");
    EXPECT_FALSE(SharedFlagList::Get("unlockedSkins").flags[13]);
}

// The claim video unlocks, selects and saves the offered skin once, and the next offer shows the
// next skin of the queue.
TEST_F(OffersInPlay, TheClaimVideoGivesTheSkinOnce) {
    LoadGame(19);
    OpenOffer(0.98f);
    RunSeconds(1.9);
    WatchVideo("ClaimSkinButton");
    EXPECT_TRUE(SharedFlagList::Get("unlockedSkins").flags[13]);
    EXPECT_EQ(SharedInt::Get("selectionnedSkin").value, 13);
    EXPECT_TRUE(SavedPlayer().unlockedBoolSkins[13]);
    EXPECT_EQ(SavedPlayer().selectionnedSkin, 13);
    EXPECT_FLOAT_EQ(Settings::GetFloat("gaugeReward"), 0);
    EXPECT_EQ(Settings::GetInt("unlockShadowSkin"), 6);
    EXPECT_FALSE(InWindow("ClaimSkinButton"));
    EXPECT_FALSE(InWindow("Gauge"));
    EXPECT_TRUE(InWindow("NoThanksButton/TextTapToContinue_WW"));
    EXPECT_FALSE(InWindow("NoThanksButton/TextLoseIt_WW"));
    FindObjectOfType<NewSkinOffer>()->RVWatchUnlockSkin();  // a second answer pays nothing
    EXPECT_EQ(Settings::GetInt("unlockShadowSkin"), 6);
    Continue();
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 20);
    EXPECT_EQ(SkinsTool::instance->allShadowSkins.front(), "Skin_14");
    EXPECT_TRUE(SharedFlagList::Get("unlockedSkins").flags[13]);
}

// The boost shows the continue text at once, fills by the larger share once per showing, and a
// gauge it fills shows the claim button and the lose text when the animation ends.
TEST_F(OffersInPlay, TheBoostVideoAddsItsShareOncePerShowing) {
    LoadGame(21);
    OpenOffer(0.25f);
    RunSeconds(1.9);
    ASSERT_EQ(TextIn("Gauge/Percentage"), "50%");
    WatchVideo("AddPercentageButton");
    EXPECT_TRUE(InWindow("NoThanksButton/TextTapToContinue_WW"));
    EXPECT_FLOAT_EQ(Settings::GetFloat("gaugeReward"), 1.0f);
    RunSeconds(3.0);  // each 0.5 % step lasts at least a frame
    EXPECT_EQ(TextIn("Gauge/Percentage"), "100%");
    EXPECT_TRUE(InWindow("ClaimSkinButton"));
    EXPECT_FALSE(InWindow("AddPercentageButton"));
    EXPECT_TRUE(InWindow("NoThanksButton/TextLoseIt_WW"));
}

// A boost watched before the decline control wakes: the control then reads "continue" alone,
// never the decline words over it.
TEST_F(OffersInPlay, ABoostWatchedEarlyLeavesOnlyTheContinueText) {
    LoadGame(21);
    OpenOffer(0);
    WatchVideo("AddPercentageButton");
    RunSeconds(1.9);
    EXPECT_TRUE(InWindow("NoThanksButton/TextTapToContinue_WW"));
    EXPECT_FALSE(InWindow("NoThanksButton/TextNoThanks_WW"));
    EXPECT_FALSE(InWindow("NoThanksButton/TextLoseIt_WW"));
    Continue();
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 22);
}

TEST_F(OffersInPlay, ANotCompletedBoostVideoAddsNothing) {
    LoadGame(21);
    OpenOffer(0);
    RunSeconds(1.9);
    ASSERT_TRUE(ClickByPath(std::string(kWindow) + "AddPercentageButton"));
    RunFrames(1);
    ASSERT_TRUE(services.ads().CloseRewardedVideo());
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Settings::GetFloat("gaugeReward"), 0.25f);
    EXPECT_TRUE(InWindow("AddPercentageButton"));
    EXPECT_TRUE(InWindow("NoThanksButton/TextNoThanks_WW"));
}

TEST_F(OffersInPlay, AnEmptyOfferQueueGoesOnToTheNextLevel) {
    LoadGame(31);
    SkinsTool::instance->allShadowSkins.clear();
    const int loads = world().sceneLoadCount();
    OpenOffer(0.5f);
    EXPECT_FALSE(Shown("CanvasNewSkinOffer"));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 300));
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 32);
    EXPECT_FLOAT_EQ(Settings::GetFloat("gaugeReward"), 0.5f);
}

// The bundle popup returns to the shop it came from, else home.
TEST_F(OffersInPlay, TheBundlePopUpClosesBackToWhereItCameFrom) {
    struct Case {
        const char* from;
        const char* back;
    };
    for (const Case& c : {Case{"SkinShop", "SkinShop"}, Case{"Menu", "Menu"}, Case{"PuckShop", "Menu"}}) {
        SCOPED_TRACE(c.from);
        LoadGame(5);
        GameStateController::instance()->SwitchState(c.from);
        GameStateController::instance()->SwitchState("BundlePopUp");
        ASSERT_EQ(top(), "BundlePopUp");
        ASSERT_TRUE(ClickByPath("CanvasBundlePopUp/CloseButton"));
        EXPECT_EQ(top(), c.back);
        EXPECT_FALSE(Shown("CanvasBundlePopUp"));
    }
}

TEST_F(OffersInPlay, TheBundleBoughtInThePopUpShowsTheRewardPanel) {
    LoadGame(5);
    services.HoldPurchases();
    GameStateController::instance()->SwitchState("BundlePopUp");
    ASSERT_TRUE(ClickByPath("CanvasBundlePopUp/PopUpNormal/PopUpBundle/BuyButton"));
    EXPECT_TRUE(Shown("CanvasBundlePopUp/ConnectingPanel"));
    RunFrames(2);
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(2);
    EXPECT_TRUE(Shown("CanvasBundlePopUp/PopUpReward"));
    EXPECT_FALSE(Shown("CanvasBundlePopUp/PopUpNormal"));
    RunSeconds(3.1);
    EXPECT_FALSE(Shown("CanvasBundlePopUp/ConnectingPanel"));
}

// Once left, the popup neither hears the purchase nor finishes its connecting wait.
TEST_F(OffersInPlay, LeavingTheBundlePopUpStopsItsWaitAndItsListening) {
    LoadGame(5);
    services.HoldPurchases();
    GameStateController::instance()->SwitchState("BundlePopUp");
    auto* popup = FindObjectOfType<BundlePopUpState>(true);
    popup->OpennPanelConnectingToStore();
    ASSERT_TRUE(ClickByPath("CanvasBundlePopUp/CloseButton"));
    RunSeconds(3.2);
    EXPECT_TRUE(popup->connectingPanel->activeSelf());
    IAPManager::OnBundleBought.Raise();
    EXPECT_TRUE(popup->popUpNormal->activeSelf());
    EXPECT_FALSE(popup->popUpReward->activeSelf());
}

// The home screen's offer shop: each pack pays on the SDK's answer that it was bought, once, and
// a cancelled purchase changes nothing.
TEST_F(OffersInPlay, AnOfferShopPackPaysOnlyOnABoughtAnswerAndOnce) {
    struct Case {
        const char* cell;
        bool bought;
        int coins, diamonds, animals;
        const char* line;
    };
    const char* first = "No ads + 25000 gems bought + 2 animals + 3000 diamonds";
    for (const Case& c : {Case{"FirstOffer", false, 0, 0, 0, first}, Case{"FirstOffer", true, 25000, 3000, 2, first},
                          Case{"SecondOffer", true, 15000, 1000, 0, "No ads + 15000 gems bought"},
                          Case{"ThirdOffer", true, 0, 0, 0, "Classic No ads bought"}}) {
        SCOPED_TRACE(std::string(c.cell) + (c.bought ? " bought" : " cancelled"));
        LoadGame(5);
        services.HoldPurchases();
        ASSERT_TRUE(ClickByPath("CanvasMenu/OfferShopButton"));
        RunSeconds(0.5);
        auto* group = world().Find("CanvasOfferShop")->GetComponent<CanvasGroup>();
        EXPECT_FLOAT_EQ(group->alpha, 1);
        const int coins = SharedInt::Get("variableMoneyGeneral").value;
        const int diamonds = DiamondsData::instance->numberOfDiamonds;
        const size_t animals = ZooCentralIslandData::instance->allAnimalsVariations.size();
        const std::string buy = std::string("CanvasOfferShop/") + c.cell + "/BuyButton";
        ASSERT_TRUE(ClickByPath(buy));
        ASSERT_TRUE(ClickByPath(buy));  // a second tap before the answer asks for nothing more
        RunFrames(2);
        ASSERT_TRUE(c.bought ? services.CompletePurchase() : services.FailPurchase());
        EXPECT_FALSE(services.CompletePurchase());
        RunFrames(2);
        EXPECT_EQ(SharedInt::Get("variableMoneyGeneral").value, coins + c.coins);
        EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, diamonds + c.diamonds);
        EXPECT_EQ(ZooCentralIslandData::instance->allAnimalsVariations.size(), animals + c.animals);
        EXPECT_EQ(Settings::GetInt("remove_Ads"), c.bought ? 1 : 0);
        EXPECT_EQ(log.Contains(c.line), c.bought);
        EXPECT_EQ(Shown("CanvasOfferShop/RewardPanel"), c.bought);
        EXPECT_EQ(Shown("CanvasMenu/NoAdsButton"), !c.bought);
        if (c.animals) {
            EXPECT_TRUE(ZooCentralIslandData::instance->thereIsANewAnimal);
        }
        if (c.bought) {
            ASSERT_TRUE(ClickByPath("CanvasOfferShop/RewardPanel/OkButton"));  // the reward panel lies over the shop
        }
        ASSERT_TRUE(ClickByPath("CanvasOfferShop/CloseButton"));
        RunSeconds(0.5);
        EXPECT_FLOAT_EQ(group->alpha, 0);
        EXPECT_FALSE(group->blocksRaycasts);
        world().Reset();
        Settings::DeleteKey("remove_Ads");
        log.Clear();
    }
}

// A pack paid for while the scene was being loaded again still pays into the wallets.
TEST_F(OffersInPlay, APackBoughtAcrossASceneReloadStillPays) {
    LoadGame(5);
    services.HoldPurchases();
    ASSERT_TRUE(ClickByPath("CanvasMenu/OfferShopButton"));
    RunSeconds(0.5);
    ASSERT_TRUE(ClickByPath("CanvasOfferShop/SecondOffer/BuyButton"));
    RunFrames(2);
    const int coins = SharedInt::Get("variableMoneyGeneral").value;
    const int diamonds = DiamondsData::instance->numberOfDiamonds;
    world().LoadScene(world().activeSceneIndex());
    RunFrames(2);
    ASSERT_TRUE(services.CompletePurchase());
    RunFrames(2);
    EXPECT_EQ(SharedInt::Get("variableMoneyGeneral").value, coins + 15000);
    EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, diamonds + 1000);
    EXPECT_EQ(Settings::GetInt("remove_Ads"), 1);
}

}  // namespace

// The cells show the store's prices as the shop opens, and what each pack holds; the bundle
// popup its price and its skins and pucks.
TEST_F(OffersInPlay, TheOfferCellsAndTheBundleShowTheStorePricesAndTheirContents) {
    services.config().prices = {{ProductIds::removeAds, "$1.99"},
                                {ProductIds::pack01, "$8.99"},
                                {ProductIds::pack02, "$3.99"},
                                {ProductIds::christmasPack, "$4.99"}};
    LoadGame(5);
    ASSERT_TRUE(ClickByPath("CanvasMenu/OfferShopButton"));
    RunSeconds(0.5);
    const auto price = [&](const char* cell) {
        return world().Find(std::string("CanvasOfferShop/") + cell + "/Price")->GetComponent<Text>()->text;
    };
    EXPECT_EQ(price("FirstOffer"), "$8.99");
    EXPECT_EQ(price("SecondOffer"), "$3.99");
    EXPECT_EQ(price("ThirdOffer"), "$1.99");
    // The first pack: coins, diamonds, animals and no ads, each with its icon and amount.
    const char* icons[] = {"coin_Icon", "diamond_Icon", "animal_icon", "noAds_icon"};
    for (int i = 0; i < 4; ++i) {
        SceneObject* o = world().Find("CanvasOfferShop/FirstOffer/Reward" + std::to_string(i));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetComponent<Image>()->sprite, icons[i]);
    }
    EXPECT_EQ(world().Find("CanvasOfferShop/FirstOffer/Amount0")->GetComponent<Text>()->text, "25000");
    EXPECT_EQ(world().Find("CanvasOfferShop/FirstOffer/Amount3"), nullptr);  // no amount for no ads
    ASSERT_TRUE(ClickByPath("CanvasOfferShop/CloseButton"));
    RunSeconds(0.5);

    // A bundle skin of the skin shop opens the popup.
    ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/Buttons/Item_25"));
    RunFrames(1);
    ASSERT_TRUE(world().Find("CanvasBundlePopUp"));
    EXPECT_EQ(world().Find("CanvasBundlePopUp/PopUpNormal/PopUpBundle/Price")->GetComponent<Text>()->text, "$4.99");
    for (const char* item : {"Skin0", "Skin2", "Puck1"})
        EXPECT_FALSE(world()
                         .Find(std::string("CanvasBundlePopUp/PopUpNormal/PopUpBundle/") + item)
                         ->GetComponentsInChildren<Image>()
                         .empty())
            << item;
}
