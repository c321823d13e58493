// The login calendar and the coin burst in the game scene, as a player meets them.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "flow/CanvasCoinAnimation.h"
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Settings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "screens/PanelProtectionLag.h"
#include "screens/VictoryState.h"

namespace {

// Starts the registered game scene from a saved player file and looks at it by object path, as the
// screen would show it. Each test calls StartAtLevel first; the helpers after it only read the
// scene.
class DailyInScene : public AppRun {
protected:
    // The save is written before the scene loads, so the scene starts with this best level. A
    // failed ASSERT in here leaves only this helper, and the calling test goes on.
    void StartAtLevel(int level) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        // The start counts as done once the loading cover can no longer be found; before that the
        // cover may still lie over the buttons.
        ASSERT_TRUE(RunUntil([&] { return !world().Find("CanvasCover/PanelProtectionLag"); }, 600));
    }
    // Tells only whether Find returns an object, so a misspelt path looks the same as a hidden
    // panel.
    bool Shown(const char* path) { return world().Find(path) != nullptr; }
    // A missing object or Text gives an empty string, so a wrong path fails the comparison and
    // does not crash.
    std::string TextAt(const char* path) {
        SceneObject* o = world().Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "";
    }
};

constexpr const char* kPanel = "CanvasDailyRewards/DailyRewardsPanel";

}  // namespace

TEST_F(DailyInScene, FromLevelSevenTheHomeButtonOpensTheCalendarWhoseFirstDayPaysIntoTheWallet) {
    // Level 7 is the lowest that has the calendar; the last calendar test here checks level 6.
    StartAtLevel(7);
    ASSERT_TRUE(Shown("CanvasMenu/DailyRewardButton"));
    EXPECT_TRUE(Shown("CanvasMenu/DailyRewardButton/Pastille"));
    EXPECT_FALSE(Shown(kPanel));
    ASSERT_TRUE(ClickByPath("CanvasMenu/DailyRewardButton"));
    RunFrames(2);
    ASSERT_TRUE(Shown(kPanel));
    // Tile names count from 0 and captions from 1, hence "Day 3" on Day_2.
    EXPECT_EQ(TextAt("CanvasDailyRewards/DailyRewardsPanel/Day_2/DayText"), "Day 3");
    // Fourteen hours are left to midnight, so the local clock stands at 10:00:00.
    EXPECT_EQ(TextAt("CanvasDailyRewards/DailyRewardsPanel/Countdown"), "14:00:00");
    EXPECT_TRUE(Shown("CanvasDailyRewards/DailyRewardsPanel/Day_0/ACTIVE_1"));
    EXPECT_FALSE(ClickByPath("CanvasDailyRewards/DailyRewardsPanel/Day_1"));  // locked

    // A tap by position goes to whatever is on top there, so this also checks that the panel
    // covers the home screen. If the first tile moves, the point must move with it.
    ASSERT_TRUE(TapAt({165, 1280}));  // the first tile, over the home screen
    EXPECT_EQ(TextAt("CanvasMenu/ResourceWallet/Coins"), "100");
    // 2 is the stored state of a claimed tile.
    EXPECT_EQ(Settings::GetInt("Day_0"), 2);
    EXPECT_FALSE(Shown("CanvasMenu/DailyRewardButton/Pastille"));
    EXPECT_TRUE(Shown("CanvasDailyRewards/DailyRewardsPanel/Day_0/CHECK_1"));
    EXPECT_EQ(TextAt("CanvasDailyRewards/DailyRewardsPanel/RewardPanel/Reward0/Amount"), "+100");
    // The claim opened the reward panel, so that is collected before the calendar is closed.
    ASSERT_TRUE(ClickByPath("CanvasDailyRewards/DailyRewardsPanel/RewardPanel/CollectButton"));
    ASSERT_TRUE(ClickByPath("CanvasDailyRewards/DailyRewardsPanel/CloseButton"));
    RunFrames(1);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
}

// While the calendar or the offer shop is open, the home screen's buttons under it are not offered;
// closing the popup offers them again.
TEST_F(DailyInScene, TheHomeScreenUnderAnOpenPopupTakesNoPresses) {
    struct Case {
        const char* open;
        const char* close;
    };
    const char* home[] = {"CanvasMenu/DecorShopButton", "CanvasMenu/ZooMapButton", "CanvasMenu/SettingsButton",
                          "CanvasMenu/PlayButton"};
    // A missing object also counts as not offered. The check before each popup opens therefore
    // matters: it proves the paths are right, so the later false results come from the popup.
    const auto offered = [&](const char* path) {
        SceneObject* o = world().Find(path);
        Selectable* s = o ? o->GetComponent<Selectable>() : nullptr;
        return s && s->IsInteractable();
    };
    // At level 10 the home screen has both the calendar button and the offer shop button.
    StartAtLevel(10);
    for (const Case& c : {Case{"CanvasMenu/DailyRewardButton", "CanvasDailyRewards/DailyRewardsPanel/CloseButton"},
                          Case{"CanvasMenu/OfferShopButton", "CanvasOfferShop/CloseButton"}}) {
        SCOPED_TRACE(c.open);
        for (const char* b : home) EXPECT_TRUE(offered(b)) << b;
        ASSERT_TRUE(ClickByPath(c.open));
        // The popup gets half a second to open before the buttons are asked, and the same to
        // close.
        RunSeconds(0.5);
        for (const char* b : home) EXPECT_FALSE(offered(b)) << b;
        ASSERT_TRUE(ClickByPath(c.close));
        RunSeconds(0.5);
        for (const char* b : home) EXPECT_TRUE(offered(b)) << b;
    }
    EXPECT_TRUE(ClickByPath("CanvasMenu/ZooMapButton"));
}

TEST_F(DailyInScene, BelowLevelSevenTheCalendarStaysClosed) {
    StartAtLevel(6);
    EXPECT_FALSE(Shown("CanvasMenu/DailyRewardButton"));
    EXPECT_FALSE(Shown(kPanel));
}

// An animal level won perfectly and the animal left: once the score is counted up, coins burst out
// and fly into the level's coins.
TEST_F(DailyInScene, AfterAnAnimalLevelTheCoinsFlyIntoTheVictoryScreensCoins) {
    StartAtLevel(10);
    // A score of 100 and a multiplier of 5 give the 500 awaited below. The score and the player's
    // values are set before the switch to Victory, which works from them.
    SharedInt::Get("scoreLevelVariable").value = 100;
    Player* player = FindObjectOfType<Player>();
    player->perfectEnd = true;
    player->multiplicatorVictory = 5;
    GameStateController::instance()->SwitchState("Victory");
    RunSeconds(0.6);
    FindObjectOfType<VictoryState>()->GoToVictoryMoneyPanel();
    SceneObject* burst = world().Find("CanvasVictory/CanvasCoinAnimation");
    ASSERT_TRUE(burst);
    ASSERT_TRUE(RunUntil([&] { return SharedInt::Get("scoreLevelVariable").value == 500; }, 300));
    // RunUntil stops as soon as the count reaches 500, and no coin may exist yet at that point.
    // The burst must then begin within the short limit of the next wait.
    EXPECT_TRUE(burst->transform.children().empty());
    ASSERT_TRUE(RunUntil([&] { return !burst->transform.children().empty(); }, 10));
    SceneObject* coin = burst->transform.children()[0]->gameObject();
    EXPECT_EQ(coin->name, "CoinIcon");
    // A coin in flight takes no tap: the screen's button under it gets it.
    RunFrames(5);
    const Graphic* under = EventSystem::RaycastTop(coin->GetComponent<RectTransform>()->CanvasRect().center());
    EXPECT_TRUE(!under || under->gameObject() != coin) << "a flying coin takes taps";
    // A landed coin is switched off but stays a child of the burst, so this pointer remains usable
    // and the count below includes coins that have already arrived.
    ASSERT_TRUE(RunUntil([&] { return !coin->activeSelf(); }, 120));  // landed on its counter
    RunSeconds(0.5);
    const size_t icons = burst->transform.children().size();
    // The burst may vary in size, so the test accepts a range of 20 to 28 icons.
    EXPECT_GE(icons, 20u);
    EXPECT_LE(icons, 28u);
}
