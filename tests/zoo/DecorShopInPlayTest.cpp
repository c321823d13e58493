// The decoration shop in the game scene, driven by clicks from the home screen as a player would.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/assets/SharedVariables.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "zoo/DecorData.h"
#include "zoo/DecorDataSerializable.h"
#include "zoo/DecorsManager.h"

namespace {

// Cell() completes this prefix with an index and a child's name: Cell(3, "LevelNeeded") gives
// "CanvasDecorsShop/Buttons/DecorButton3/LevelNeeded".
constexpr const char* kCells = "CanvasDecorsShop/Buttons/DecorButton";

// Each test starts from a player save on disk, loads the game scene over it and then acts through
// clicks. Results are read from three places: the shared values for the running game, the
// decoration file for what was really saved, and the DecorsManager for what the level build used.
class DecorShopInPlay : public AppRun {
protected:
    // The save is written before the scene loads, so that the level and coins are on disk when the
    // scene starts. A failed ASSERT leaves only this helper, not the test that called it.
    void LoadGame(int level, int coins) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        d.money = coins;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    }
    bool CoverUp() { return world().Find("CanvasCover/PanelProtectionLag") != nullptr; }
    // Gives an empty string when there is no controller or no state on top, so the RunUntil
    // conditions can call it while a scene is being replaced.
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    // This is the live shared value, not the amount in the player's save file.
    int coins() { return SharedInt::Get("variableMoneyGeneral").value; }
    // Reads the file again at each call, so it shows what has reached the disk and not what the
    // shop holds in memory. A failed read fails the test but still returns a record.
    DecorDataSerializable Saved() {
        DecorDataSerializable d;
        EXPECT_TRUE(SaveFile<DecorDataSerializable>("/decorData.dat").TryRead(d));
        return d;
    }
    std::string Cell(int i, const char* part) { return kCells + std::to_string(i) + "/" + part; }
    ServiceDriver services;
};

TEST_F(DecorShopInPlay, AnOpenedDecorationIsBoughtFromTheHomeScreenAndLeavingReloadsTheScene) {
    LoadGame(25, 2000);
    ASSERT_TRUE(ClickByPath("CanvasMenu/DecorShopButton"));
    RunFrames(1);
    ASSERT_EQ(top(), "DecorsShop");
    // Level 25 opens decorations 1 and 2 (levels 10 and 20); decoration 3 waits for level 30.
    ASSERT_NE(world().Find(Cell(3, "LevelNeeded")), nullptr);
    EXPECT_EQ(world().Find(Cell(3, "LevelNeeded/Text"))->GetComponent<Text>()->text, "LV. 30");
    EXPECT_EQ(world().Find(Cell(3, "PriceButton")), nullptr);

    // Decoration 1 costs 500 here: 2000 coins become 1500. The same click must also store the
    // unlock and the new selection.
    ASSERT_TRUE(ClickByPath(Cell(1, "PriceButton")));
    RunFrames(1);
    EXPECT_EQ(coins(), 1500);
    EXPECT_TRUE(Saved().unlockedDecor[1]);
    EXPECT_EQ(Saved().selectionnedDecor, 1);
    EXPECT_EQ(world().Find(Cell(1, "PriceButton")), nullptr) << "an owned decoration has no price";

    // This reference to the present manager turns false once that manager is destroyed, which
    // proves the old scene is gone. The cover and the menu state alone could not tell the new
    // scene from the old one.
    const Ref<DecorsManager> before(FindObjectOfType<DecorsManager>());
    ASSERT_TRUE(ClickByPath("CanvasDecorsShop/BackButton"));
    EXPECT_NE(world().Find("CanvasChangingDecor"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !before && !CoverUp() && top() == "Menu"; }, 900))
        << "the scene reloads";
    // The unlock has to be in the shared flags of the reloaded scene too, not just in the file.
    EXPECT_TRUE(SharedFlagList::Get("unlockedDecors").flags[1]);
    EXPECT_EQ(coins(), 1500);
}

TEST_F(DecorShopInPlay, ATriedDecorationDressesOneBuildOfTheSameLevel) {
    // With no coins a purchase is impossible, so the decoration can come only from the video.
    LoadGame(25, 0);
    services.MakeRewardedAvailable();
    ASSERT_TRUE(ClickByPath("CanvasMenu/DecorShopButton"));
    RunFrames(1);
    ASSERT_TRUE(ClickByPath(Cell(2, "TestIt")));
    RunFrames(1);
    ASSERT_TRUE(services.ads().rewardedShowing());
    // The reward and the closing of the video are separate steps, and the reward is granted first.
    ASSERT_TRUE(services.ads().GrantReward());
    ASSERT_TRUE(services.ads().CloseRewardedVideo());
    RunFrames(2);
    ASSERT_TRUE(RunUntil([&] { return !CoverUp() && top() == "Menu"; }, 900));
    // The manager is looked up after the reload, because a pointer taken before it would belong to
    // the old scene.
    auto* manager = FindObjectOfType<DecorsManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->LastLoadedDecor(), 2) << "the trial's decoration";
    EXPECT_FALSE(DecorData::instance->testLevelOn) << "for one build only";
    EXPECT_FALSE(Saved().unlockedDecor[2]) << "a trial unlocks nothing";
}

// The try offer after a win: its video builds the next level in the offered locked decoration.
TEST_F(DecorShopInPlay, TheTryOfferBuildsTheNextLevelInTheOfferedDecoration) {
    LoadGame(16, 0);
    services.MakeRewardedAvailable();
    // The offer's state is entered directly, so no level has to be won first.
    GameStateController::instance()->SwitchState("NewDecorOffer");
    RunFrames(1);
    ASSERT_EQ(top(), "NewDecorOffer");
    // The pick is kept now, while the offer is open, to be compared with what the next scene
    // builds. Index 0 would be the decoration that a new file already owns.
    const int offered = FindObjectOfType<DecorsManager>()->GetNextDecorToTestPopupIndex();
    EXPECT_GT(offered, 0) << "a locked decoration";
    // Its picture shows that decoration, and only that one.
    const auto& decors = FindObjectOfType<DecorsManager>()->decors;
    // Both sides are true or false, so a missing picture of the offered decoration fails just as
    // an extra picture of another one does.
    for (size_t i = 0; i < decors.size(); ++i)
        EXPECT_EQ(world().Find("CanvasNewDecorOffer/OfferWindow/Picture/Decor_" + decors[i]->name) != nullptr,
                  static_cast<int>(i) == offered)
            << decors[i]->name;
    ASSERT_TRUE(ClickByPath("CanvasNewDecorOffer/OfferWindow/TryButton"));
    RunFrames(1);
    ASSERT_TRUE(services.ads().GrantReward());
    ASSERT_TRUE(services.ads().CloseRewardedVideo());
    // The level going from 16 to 17 marks the move to the next level; the cover must be gone as
    // well before the build is looked at.
    ASSERT_TRUE(RunUntil([&] { return SharedInt::Get("variableLevel", 1).value == 17 && !CoverUp(); }, 900));
    RunFrames(5);
    EXPECT_EQ(FindObjectOfType<DecorsManager>()->LastLoadedDecor(), offered);
    EXPECT_FALSE(DecorData::instance->testLevelOn);
}

// The try offer's own way in is the shop: its picture is the offered decoration, its decline goes
// back to the shop, and its video builds this same level, unplayed yet, in that decoration.
TEST_F(DecorShopInPlay, TheShopOpensTheTryOfferWhoseVideoPlaysThisLevelInTheOfferedDecoration) {
    LoadGame(16, 0);
    services.MakeRewardedAvailable();
    ASSERT_TRUE(ClickByPath("CanvasMenu/DecorShopButton"));
    RunFrames(1);
    ASSERT_TRUE(ClickByPath("CanvasDecorsShop/NewDecorOfferButton"));
    RunFrames(1);
    ASSERT_EQ(top(), "NewDecorOffer");
    // This pointer stays usable through the decline and the second opening, since the scene is not
    // reloaded until the video has been watched.
    auto* manager = FindObjectOfType<DecorsManager>();
    const int offered = manager->GetNextDecorToTestPopupIndex();
    EXPECT_GT(offered, 0) << "a locked decoration";
    int pictures = 0;
    // Each active child adds 1, so the sum is the number of pictures on show.
    for (Transform* t : world().Find("CanvasNewDecorOffer/OfferWindow/Picture")->transform.children())
        pictures += t->gameObject()->activeSelf();
    EXPECT_EQ(pictures, 1) << "the offered decoration's picture";
    RunSeconds(2.5);  // the decline shows after a moment
    ASSERT_TRUE(ClickByPath("CanvasNewDecorOffer/OfferWindow/NoThanks"));
    RunFrames(1);
    EXPECT_EQ(top(), "DecorsShop");
    EXPECT_EQ(SharedInt::Get("variableLevel", 1).value, 16);

    ASSERT_TRUE(ClickByPath("CanvasDecorsShop/NewDecorOfferButton"));
    RunFrames(1);
    // The offer has been opened a second time and may have picked another decoration, so the first
    // index can't be reused.
    const int second = manager->GetNextDecorToTestPopupIndex();
    ASSERT_TRUE(ClickByPath("CanvasNewDecorOffer/OfferWindow/TryButton"));
    RunFrames(1);
    ASSERT_TRUE(services.ads().GrantReward());
    ASSERT_TRUE(services.ads().CloseRewardedVideo());
    // The level number stays at 16 here and can't signal the rebuild. LoadGame accounts for the
    // first scene load, so a count above 1 means that the scene was loaded again.
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > 1 && !CoverUp(); }, 900));
    RunFrames(5);
    EXPECT_EQ(SharedInt::Get("variableLevel", 1).value, 16) << "the level was not played yet";
    EXPECT_EQ(FindObjectOfType<DecorsManager>()->LastLoadedDecor(), second);
}

}  // namespace
