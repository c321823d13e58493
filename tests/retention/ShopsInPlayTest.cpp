// The skin shop, the puck shop and the free-puck popup in the game scene, driven by clicks from the
// home screen as a player would.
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
#include "platform/ui/Button.h"
#include "platform/services/AdMediation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "retention/NewPuckPopUpState.h"
#include "retention/PuckDataSerializable.h"
#include "retention/PuckManager.h"
#include "retention/ShadowsRejectedData.h"
#include "retention/Skin.h"
#include "retention/SkinManager.h"
#include "retention/SkinsTool.h"
#include "runner/CharacterParent_FollowStack.h"
#include "runner/Puck.h"
#include "screens/ItemPreview.h"

namespace {

class ShopsInPlay : public AppRun {
protected:
    void LoadGame(int level, int coins, bool noAds = false) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        d.money = coins;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        if (noAds) services.SetLegacyOwned(services.config().noAdsProduct);
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    }
    bool CoverUp() { return world().Find("CanvasCover/PanelProtectionLag") != nullptr; }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    int coins() { return SharedInt::Get("variableMoneyGeneral").value; }
    bool SkinUnlocked(int id) { return SharedFlagList::Get("unlockedSkins").flags[static_cast<size_t>(id)]; }
    int SelectedSkin() { return SharedInt::Get("selectionnedSkin").value; }
    PlayerData SavedPlayer() {
        PlayerData d;
        EXPECT_TRUE(SaveFile<PlayerData>("/data1113.dat").TryRead(d));
        return d;
    }
    PuckDataSerializable SavedPucks() {
        PuckDataSerializable p;
        EXPECT_TRUE(SaveFile<PuckDataSerializable>("/puckData.dat").TryRead(p));
        return p;
    }
    bool Shown(const std::string& path) { return world().Find(path) != nullptr; }
    Button* ButtonAt(const std::string& path) {
        SceneObject* o = world().Find(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // Opens a shop from the home screen and presses the button of item i.
    void Press(const char* canvas, int i) {
        ASSERT_TRUE(ClickByPath(std::string(canvas) + "/Buttons/Item_" + std::to_string(i)));
        RunFrames(1);
    }
    void WatchVideo(bool completed) {
        RunFrames(1);
        ASSERT_TRUE(services.ads().rewardedShowing());
        if (completed) {
            ASSERT_TRUE(services.ads().GrantReward());
        }
        ASSERT_TRUE(services.ads().CloseRewardedVideo());
        RunFrames(2);
    }
    ServiceDriver services;
};

// Skin 1 costs 500 coins: the purchase needs strictly more than the price.
TEST_F(ShopsInPlay, ASkinIsBoughtOnlyWithMoreCoinsThanItsPrice) {
    struct Case {
        int coins;
        bool bought;
    } cases[] = {{501, true}, {500, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.coins);
        world().Reset();
        LoadGame(5, k.coins);
        ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
        EXPECT_EQ(top(), "SkinShop");
        Press("CanvasSkinShop", 1);
        ASSERT_TRUE(Shown("CanvasSkinShop/PanelBuy"));
        EXPECT_EQ(world().Find("CanvasSkinShop/PanelBuy/Price/PriceText")->GetComponent<Text>()->text, "500");
        Button* buy = ButtonAt("CanvasSkinShop/PanelBuy/BuyButton");
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->interactable, k.bought);
        EXPECT_EQ(static_cast<bool>(ClickByPath("CanvasSkinShop/PanelBuy/BuyButton")), k.bought);
        // A call that bypasses the button buys nothing either.
        FindObjectOfType<SkinManager>()->PressButtonBuy();
        EXPECT_EQ(coins(), k.bought ? 1 : k.coins);
        EXPECT_EQ(SkinUnlocked(1), k.bought);
        EXPECT_EQ(SelectedSkin(), k.bought ? 1 : 0);
        const PlayerData saved = SavedPlayer();
        EXPECT_EQ(saved.unlockedBoolSkins[1], k.bought);
        EXPECT_EQ(saved.selectionnedSkin, k.bought ? 1 : 0);
        EXPECT_EQ(saved.money, k.bought ? 1 : k.coins);
        // The window shows the pressed skin; its cell shows it bright once bought, dark while locked.
        RunFrames(1);
        EXPECT_EQ(world().Find("CanvasSkinShop/PanelBuy/Preview/Picture")->GetComponent<ItemPreview>()->shownId(), 1);
        // The cell's picture is the skin's model, with the drawn skin under it for where no model is drawn.
        const Image* model = world().Find("CanvasSkinShop/Buttons/Item_1/Picture/Picture/Model")->GetComponent<Image>();
        EXPECT_EQ(model->sprite.rfind("model:Skin_1:", 0), 0u) << model->sprite;
        EXPECT_EQ(model->color.r + model->color.g + model->color.b > 1.2f, k.bought);
        const Image* body = world().Find("CanvasSkinShop/Buttons/Item_1/Picture/Picture/Model/Body")->GetComponent<Image>();
        EXPECT_EQ(body->color.r + body->color.g + body->color.b > 1.2f, k.bought);
        // Back home, the hero wears what was bought.
        ASSERT_TRUE(ClickByPath("CanvasSkinShop/PanelBuy/CloseButton"));
        ASSERT_TRUE(ClickByPath("CanvasSkinShop/BackButton"));
        auto* hero = FindObjectOfType<CharacterParent_FollowStack>();
        ASSERT_TRUE(hero && hero->character);
        EXPECT_EQ(hero->character->name, k.bought ? "Skin_1" : "Skin_0");
    }
}

TEST_F(ShopsInPlay, AVideoSkinUnlocksOnlyWhenItsVideoCompletesAndLeavingDressesTheHero) {
    LoadGame(5, 0);
    services.MakeRewardedAvailable();
    ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
    // After a coin skin's window, the video skin's shows no coin price.
    Press("CanvasSkinShop", 1);
    EXPECT_TRUE(Shown("CanvasSkinShop/PanelBuy/Price"));
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/PanelBuy/CloseButton"));
    Press("CanvasSkinShop", 21);
    EXPECT_FALSE(Shown("CanvasSkinShop/PanelBuy/BuyButton"));
    EXPECT_FALSE(Shown("CanvasSkinShop/PanelBuy/Price"));
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/PanelBuy/VideoButton"));
    WatchVideo(false);
    EXPECT_FALSE(SkinUnlocked(21));
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/PanelBuy/VideoButton"));
    WatchVideo(true);
    EXPECT_TRUE(SkinUnlocked(21));
    EXPECT_EQ(SelectedSkin(), 21);
    EXPECT_TRUE(SavedPlayer().unlockedBoolSkins[21]);
    EXPECT_FALSE(Shown("CanvasSkinShop/PanelBuy/VideoButton"));

    ASSERT_TRUE(ClickByPath("CanvasSkinShop/BackButton"));
    EXPECT_EQ(top(), "Menu");
    auto* hero = FindObjectOfType<CharacterParent_FollowStack>();
    ASSERT_TRUE(hero && hero->character);
    EXPECT_EQ(hero->character->name, "Skin_21");
    EXPECT_FALSE(Shown("CharacterParent/Model/Body"));
}

// The buy window shows the last pressed item, and no item copy is left in the world for the
// presses; a bought item's button model (kept hidden: its type and state drive the button) is
// remade with its unlocked look at a refresh of a later frame.
TEST_F(ShopsInPlay, OnePreviewAtATimeAndABoughtModelIsRemadeLater) {
    LoadGame(5, 5000);
    ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
    const size_t skins = world().FindObjectsOfType<Skin>(true).size();
    for (int i : {1, 2, 3}) {
        Press("CanvasSkinShop", i);
    }
    Press("CanvasSkinShop", 4);
    RunFrames(1);
    EXPECT_EQ(world().Find("CanvasSkinShop/PanelBuy/Preview/Picture")->GetComponent<ItemPreview>()->shownId(), 4);
    EXPECT_EQ(world().FindObjectsOfType<Skin>(true).size(), skins);
    EXPECT_TRUE(world().FindObjectsOfType<Skin>(false).size() <= 1u);  // the hero's own, at most

    const std::string item = "CanvasSkinShop/Buttons/Item_4";
    const auto models = [&] { return world().Find(item)->GetComponentsInChildren<Skin>(true).size(); };
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/PanelBuy/BuyButton"));
    auto* shop = FindObjectOfType<SkinManager>();
    shop->RefreshSkinStore();  // same frame: the old model is still there, none is made
    EXPECT_EQ(models(), 1u);
    RunFrames(1);
    EXPECT_EQ(models(), 0u);
    shop->RefreshSkinStore();
    ASSERT_EQ(models(), 1u);
    EXPECT_FALSE(Shown(item + "/Badge"));
    EXPECT_TRUE(Shown(item + "/Check"));
}

// A shop's cells are made the first time its screen opens (most level loads never open it), once:
// opening it again shows the same cells.
TEST_F(ShopsInPlay, AShopsCellsAreMadeWhenItFirstOpens) {
    LoadGame(5, 0);
    struct Shop {
        ShopManager* manager;
        const char* button;
        const char* canvas;
    };
    const Shop shops[] = {{FindObjectOfType<SkinManager>(true), "CanvasMenu/SkinShopButton", "CanvasSkinShop"},
                          {FindObjectOfType<PuckManager>(true), "CanvasMenu/PuckShopButton", "CanvasPuckShop"}};
    for (const Shop& s : shops) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(s.manager && s.manager->buttonsRoot);
        const auto& cells = s.manager->buttonsRoot->transform.children();
        EXPECT_TRUE(cells.empty());
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_TRUE(ClickByPath(s.button));
            RunFrames(1);
            EXPECT_EQ(cells.size(), s.manager->listSkinForShop.size());
            EXPECT_TRUE(Shown(std::string(s.canvas) + "/Buttons/Item_0"));
            ASSERT_TRUE(ClickByPath(std::string(s.canvas) + "/BackButton"));
            RunFrames(1);
        }
    }
}

// While the banner shows, each shop's BACK sits clear above its strip and a tap there goes home;
// once ads are removed, BACK is back where the screen lays it out, in the room the banner left.
TEST_F(ShopsInPlay, TheShopsBackButtonsKeepClearOfTheBannerWhileItShows) {
    LoadGame(30, 0);
    struct Shop {
        const char* button;
        const char* back;
    };
    const Shop shops[] = {{"CanvasMenu/SkinShopButton", "CanvasSkinShop/BackButton"},
                          {"CanvasMenu/PuckShopButton", "CanvasPuckShop/BackButton"},
                          {"CanvasMenu/DecorShopButton", "CanvasDecorsShop/BackButton"}};
    // Opens the shop, reads where BACK is drawn, and leaves by it.
    const auto backBottom = [&](const Shop& s) {
        SCOPED_TRACE(s.back);
        float bottom = -1;
        EXPECT_TRUE(ClickByPath(s.button));
        RunFrames(1);
        if (SceneObject* back = world().Find(s.back)) bottom = back->GetComponent<RectTransform>()->CanvasRect().min.y;
        EXPECT_TRUE(ClickByPath(s.back));
        EXPECT_EQ(top(), "Menu");
        return bottom;
    };
    ASSERT_TRUE(services.ads().bannerVisible);
    for (const Shop& s : shops) EXPECT_GE(backBottom(s), kBannerHeight) << s.back;

    ASSERT_TRUE(ClickByPath("CanvasMenu/OfferShopButton"));
    RunSeconds(0.5);
    ASSERT_TRUE(ClickByPath("CanvasOfferShop/ThirdOffer/BuyButton"));
    RunFrames(3);
    ASSERT_FALSE(services.ads().bannerVisible);
    ASSERT_TRUE(ClickByPath("CanvasOfferShop/RewardPanel/OkButton"));
    ASSERT_TRUE(ClickByPath("CanvasOfferShop/CloseButton"));
    RunSeconds(0.5);
    for (const Shop& s : shops) EXPECT_LT(backBottom(s), kBannerHeight) << s.back;
}

// Bundle skins are sold in the bundle, or for coins once ads are removed; a shadow skin whose offer
// was declined comes back as a video item and leaves the offer queue.
TEST_F(ShopsInPlay, BundleAndDeclinedSkinsTakeTheirShopLooks) {
    ShadowsRejectedData rejected = ShadowsRejectedData::NewFile();
    rejected.shadowRejectedBool[13] = true;
    ASSERT_TRUE(SaveFile<ShadowsRejectedData>("/shadowsRejectedData.dat").Save(rejected));
    LoadGame(5, 10000);
    ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
    const std::string bundle = "CanvasSkinShop/Buttons/Item_25";
    EXPECT_EQ(world().Find(bundle + "/Badge/Price/PriceText")->GetComponent<Text>()->text, "BUY");
    EXPECT_TRUE(Shown(bundle + "/Lock"));
    EXPECT_TRUE(Shown("CanvasSkinShop/Buttons/Item_13/Badge/VideoIcon"));
    EXPECT_FALSE(Shown("CanvasSkinShop/Buttons/Item_14/Badge/VideoIcon"));
    ASSERT_FALSE(SkinsTool::instance->allShadowSkins.empty());
    EXPECT_EQ(SkinsTool::instance->allShadowSkins.front(), "Skin_14");
    Press("CanvasSkinShop", 25);
    EXPECT_EQ(top(), "BundlePopUp");
    EXPECT_FALSE(SkinUnlocked(25));

    world().Reset();
    LoadGame(5, 10000, true);
    ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
    EXPECT_EQ(world().Find(bundle + "/Badge/Price/PriceText")->GetComponent<Text>()->text, "3000");
    Press("CanvasSkinShop", 25);
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/PanelBuy/BuyButton"));
    EXPECT_TRUE(SkinUnlocked(25));
    EXPECT_EQ(coins(), 7000);
}

// Leaving the puck shop reloads the scene once when the selected puck changed, so that the next
// level is laid with it; equipping the puck already selected changes nothing.
TEST_F(ShopsInPlay, APuckBoughtIsLaidInTheNextLevelAfterOneReload) {
    LoadGame(5, 1000);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PuckShopButton"));
    EXPECT_EQ(top(), "PuckShop");
    Press("CanvasPuckShop", 0);  // the selected puck
    int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasPuckShop/BackButton"));
    RunFrames(3);
    EXPECT_EQ(world().sceneLoadCount(), loads);

    ASSERT_TRUE(ClickByPath("CanvasMenu/PuckShopButton"));
    Press("CanvasPuckShop", 2);  // 400 coins
    ASSERT_TRUE(ClickByPath("CanvasPuckShop/PanelBuy/BuyButton"));
    EXPECT_EQ(coins(), 600);
    EXPECT_EQ(SavedPucks().selectionnedPuck, 2);
    EXPECT_TRUE(SavedPucks().unlockedPuckBools[2]);
    ASSERT_TRUE(ClickByPath("CanvasPuckShop/BackButton"));
    EXPECT_TRUE(Shown("CanvasChangingPuck"));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() == loads + 1 && !CoverUp(); }, 1200));
    RunFrames(3);
    EXPECT_EQ(world().sceneLoadCount(), loads + 1);
    int skinned = 0, plain = 0;
    for (Puck* p : world().FindObjectsOfType<Puck>()) {
        if (p->gameObject()->name == "Puck_2") ++skinned;
        if (p->gameObject()->name == "Puck") ++plain;
    }
    EXPECT_GT(skinned, 0);
    EXPECT_EQ(plain, 0);
}

// Saves may name a skin or puck id the catalogue has no template for: the game goes on with the
// first ones, and the shops mark no button.
TEST_F(ShopsInPlay, ASavedSelectionWithoutATemplateFallsBackToTheFirstItems) {
    PuckDataSerializable pucks = PuckDataSerializable::NewFile();
    pucks.selectionnedPuck = 50;
    ASSERT_TRUE(SaveFile<PuckDataSerializable>("/puckData.dat").Save(pucks));
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = 5;
    d.selectionnedSkin = 50;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    auto* hero = FindObjectOfType<CharacterParent_FollowStack>();
    ASSERT_TRUE(hero && hero->character);
    EXPECT_EQ(hero->character->name, "Skin_0");
    int placed = 0;
    for (Puck* p : world().FindObjectsOfType<Puck>()) placed += p->gameObject()->name == "Puck";
    EXPECT_GT(placed, 0);
    // The shop finds no cell for the saved puck as it opens; pressing an item still works.
    ASSERT_TRUE(ClickByPath("CanvasMenu/PuckShopButton"));
    EXPECT_TRUE(log.Contains("Error here"));
    Press("CanvasPuckShop", 1);
    EXPECT_TRUE(Shown("CanvasPuckShop/PanelBuy"));
}

// With every item locked (after a debug reset) each shop gives its free first item as it lays out,
// however few coins there are, and its screen still waits hidden.
TEST_F(ShopsInPlay, WithEveryItemLockedTheFirstOneIsGivenForNothing) {
    PuckDataSerializable pucks = PuckDataSerializable::NewFile();
    pucks.unlockedPuckBools.assign(100, false);
    pucks.selectionnedPuck = 4;
    ASSERT_TRUE(SaveFile<PuckDataSerializable>("/puckData.dat").Save(pucks));
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = 5;
    d.unlockedBoolSkins.assign(100, false);
    d.selectionnedSkin = 3;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    EXPECT_TRUE(SavedPlayer().unlockedBoolSkins[0]);
    EXPECT_EQ(SavedPlayer().selectionnedSkin, 0);
    EXPECT_TRUE(SavedPucks().unlockedPuckBools[0]);
    EXPECT_EQ(SavedPucks().selectionnedPuck, 0);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(Shown("CanvasSkinShop"));
    EXPECT_FALSE(Shown("CanvasPuckShop"));
}

// The debug resets clear the shops' own progress, never what was paid for.
TEST_F(ShopsInPlay, TheShopResetsKeepThePurchaseSettings) {
    LoadGame(5, 0);
    Settings::SetInt("remove_Ads", 1);
    Settings::SetString("PuckSkin 3", "notUnlockedDuringGame");
    Settings::SetString("ShadowSkin 13", "notUnlockedDuringGame");
    SharedFlagList::Get("unlockedPucks").flags[4] = true;
    FindObjectOfType<PuckManager>()->ResetPuck();
    FindObjectOfType<SkinManager>()->ResetSkin();
    EXPECT_EQ(Settings::GetInt("remove_Ads"), 1);
    EXPECT_FALSE(Settings::HasKey("PuckSkin 3"));
    EXPECT_FALSE(Settings::HasKey("ShadowSkin 13"));
    EXPECT_EQ(SavedPucks().unlockedPuckBools, std::vector<bool>(100, false));
    EXPECT_EQ(SavedPlayer().unlockedBoolSkins, std::vector<bool>(100, false));
}

TEST_F(ShopsInPlay, TheFreePuckIsGivenAsThePopupOpensAndTheLevelRisesOnce) {
    LoadGame(18, 0);
    GameStateController::instance()->SwitchState("NewPuckPopup");
    EXPECT_EQ(SharedInt::Get("selectionnedPuck").value, 9);
    EXPECT_EQ(SavedPucks().selectionnedPuck, 9);
    EXPECT_TRUE(SavedPucks().unlockedPuckBools[9]);
    RunFrames(1);
    EXPECT_EQ(world().Find("CanvasNewPuckPopUp/OfferWindow/ModelPanel/Picture")->GetComponent<ItemPreview>()->shownId(), 9);
    const char* go = "CanvasNewPuckPopUp/OfferWindow/NoThanksButton";
    EXPECT_FALSE(ClickByPath(go));  // the continue control waits 1.8 s
    RunSeconds(1.9);
    EXPECT_EQ(world().Find(std::string(go) + "/Text")->GetComponent<Text>()->text, "Tap To Continue");
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath(go));
    FindObjectOfType<NewPuckPopUpState>(true)->ClosePopUp();
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads && !CoverUp(); }, 1200));
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 19);
    // The next popup gives the next puck of the queue.
    EXPECT_EQ(SkinsTool::instance->PuckQueue().front(), "Puck_10");
}

// The skin and decoration shops sell a coin pack for a video: its button names the coins it pays at
// the level, only a completed video pays them, and they fly from the button into the shop's counter.
TEST_F(ShopsInPlay, TheShopsCoinPackPaysItsCoinsAfterACompletedVideo) {
    struct Case {
        const char *homeButton, *canvas;
    } cases[] = {{"SkinShopButton", "CanvasSkinShop"}, {"DecorShopButton", "CanvasDecorsShop"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.canvas);
        world().Reset();
        LoadGame(25, 300);  // levels 11 to 30 pay packs of 100
        services.MakeRewardedAvailable();
        ASSERT_TRUE(ClickByPath(std::string("CanvasMenu/") + k.homeButton));
        RunFrames(2);
        const std::string canvas = k.canvas;
        const auto text = [&](const std::string& path) { return world().Find(canvas + path)->GetComponent<Text>()->text; };
        EXPECT_EQ(text("/Wallet/Coins"), "300");
        EXPECT_EQ(text("/CoinPackButton/Amount"), "100");
        const auto flying = [&] {
            SceneObject* burst = world().Find(canvas + "/CanvasCoinAnimation");
            return burst ? burst->transform.children().size() : 0u;
        };
        ASSERT_TRUE(ClickByPath(canvas + "/CoinPackButton"));
        WatchVideo(false);
        EXPECT_EQ(coins(), 300);
        ASSERT_TRUE(ClickByPath(canvas + "/CoinPackButton"));
        WatchVideo(true);
        EXPECT_EQ(coins(), 400);
        EXPECT_EQ(SavedPlayer().money, 400);
        EXPECT_EQ(text("/Wallet/Coins"), "400");
        ASSERT_TRUE(RunUntil([&] { return flying() > 0; }, 60));
    }
}

TEST_F(ShopsInPlay, WithEveryFreePuckOwnedThePopupGoesOnAndGivesNothing) {
    PuckDataSerializable owned = PuckDataSerializable::NewFile();
    for (int i = 9; i <= 16; ++i) owned.unlockedPuckBools[static_cast<size_t>(i)] = true;
    ASSERT_TRUE(SaveFile<PuckDataSerializable>("/puckData.dat").Save(owned));
    LoadGame(28, 0);
    const int loads = world().sceneLoadCount();
    GameStateController::instance()->SwitchState("NewPuckPopup");
    EXPECT_TRUE(log.Contains("^^^No puck available, squizz it"));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 120));
    EXPECT_EQ(SavedPucks(), owned);
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 29);
}

}  // namespace
