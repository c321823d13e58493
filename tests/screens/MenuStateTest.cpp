/*
 * Checks which parts of the home screen are visible for each kind of level, and what the screen
 * waits for before it lays itself out. The fixture puts a MenuState wired to plain objects into
 * the first slot of the scene's states, and the tests reach it by loading scene 0 again and
 * running one frame. The situation travels through flags on the shared Data and AdsManager
 * instances, so a flag has to be set before the reload or the direct UpdateUi call that reads it.
 * One test leaves the layout alone and checks how the stored date of the bundle popup is judged.
 */
#include <gtest/gtest.h>

#include "flow/RoadScene.h"
#include "harness/UiDriver.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "screens/MenuState.h"
#include "screens/PanelProtectionLag.h"

namespace {

class Home : public RoadScene {
protected:
    void SetUp() override {
        RoadScene::SetUp();
        // The hook assigns menu and player while the scene is being put together. Tests should go
        // through these members after a Reload and not keep a copy of the pointers from before it.
        extra = [this](std::vector<AState*>& states) {
            menu = world().CreateObject("Menu")->AddComponent<MenuState>();
            // Each field gets an object of its own, so one item can be on while another is off.
            // They all share one name and can only be told apart through the menu's fields.
            for (auto* f : {&menu->gameCanvas, &menu->panelLoading, &menu->levelText, &menu->bonusLevelText,
                            &menu->highScoreText, &menu->timeAttackText, &menu->timerTimeAttackText,
                            &menu->sagaMap, &menu->directionSwipe, &menu->tutorialSwipe,
                            &menu->tutotialSwipeHand, &menu->settingsButton, &menu->zooMapButton,
                            &menu->buttonDailyReward, &menu->timeAttackLevelButton, &menu->buttonWheel,
                            &menu->resourceWallet, &menu->crossPromo, &menu->noAdsBundleButton})
                *f = world().CreateObject("menu item");
            menu->timerTimeAttackNumbers = world().CreateObject("numbers")->AddComponent<Text>();
            menu->moneyGeneralText = world().CreateObject("coins")->AddComponent<Text>();
            // The play button needs this parent because the click test looks it up by the path
            // Canvas/Play.
            auto* canvas = world().CreateObject("Canvas");
            menu->playButton =
                MakeTappable(world().CreateObject("Play", &canvas->transform))->AddComponent<Button>();
            menu->player = player = world().CreateObject("Player")->AddComponent<Player>();
            // These two numbers end up in the time attack text, which a test expects to read 3/20.
            menu->timeAttackLevel = [] { return 3; };
            menu->numberOfTimeAttackLevel = [] { return 20; };
            // The menu replaces the state in slot 0, while the zoo map is only a recorder added at
            // the end. It is enough to show that the zoo became the top state.
            states[0] = menu;
            states.push_back(Recorder("ZooMap"));
        };
        world().LoadSceneNow(0);
    }
    void Reload() {
        world().LoadSceneNow(0);
        RunFrames(1);
    }
    bool On(const Ref<SceneObject>& o) { return o->activeSelf(); }
    MenuState* menu = nullptr;
    Player* player = nullptr;
};

}  // namespace

TEST_F(Home, TheFirstHomeScreenOfTheAppWaitsForTheSdkAndLaterOnesLayOutAtOnce) {
    // The answer has to be held back before the reload, or the screen might lay itself out before
    // the waiting can be observed.
    services.HoldReady();
    Reload();
    // The map is switched off by hand so that its return proves a layout took place. It stays off
    // for five frames and comes back only after the answer is delivered.
    menu->sagaMap->SetActive(false);
    RunFrames(5);
    EXPECT_FALSE(On(menu->sagaMap));
    EXPECT_TRUE(On(menu->panelLoading));
    services.DeliverReady();
    RunFrames(1);
    EXPECT_TRUE(On(menu->sagaMap));
    EXPECT_FALSE(On(menu->directionSwipe));

    // With the flag cleared, one frame after the reload is enough and no new answer is delivered.
    Data::instance->isFirstplayOfSession = false;
    Reload();
    EXPECT_TRUE(On(menu->sagaMap));
    EXPECT_TRUE(log.Contains("I am here Updating the ui again"));
}

TEST_F(Home, ButtonsOfTheMetaFeaturesAppearFromTheirLevels) {
    struct Case {
        int level, dailyMissions;
        bool dailyReward, zoo, timeAttackLevel;
    };
    WaitReady();
    Data::instance->isFirstplayOfSession = false;
    // The zoo setting is 4, yet level 4 shows no button and level 5 does, so the level has to be
    // past the setting. The daily reward needs both level 7 and the missions switch, as the two
    // rows for level 7 show. Time attack is still off at 7 and on at 10.
    for (const Case& c :
         {Case{6, 1, false, true, false}, Case{7, 1, true, true, false}, Case{7, 0, false, true, false},
          Case{4, 1, false, false, false}, Case{5, 1, false, true, false}, Case{10, 1, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " missions " << c.dailyMissions);
        SetLevel(c.level);
        AdsManager::instance->ABTestDailyMissions = c.dailyMissions;
        AdsManager::instance->zooAccessibleFromLevel = 4;
        menu->UpdateUi();
        EXPECT_EQ(On(menu->buttonDailyReward), c.dailyReward);
        EXPECT_EQ(On(menu->zooMapButton), c.zoo);
        EXPECT_EQ(On(menu->timeAttackLevelButton), c.timeAttackLevel);
    }
}

// Neither offers the zoo, not even once the SDK's answer lays the screen out again.
TEST_F(Home, BonusAndTimeAttackShowTheSwipeInputAtOnceInPlaceOfTheMap) {
    WaitReady();
    // Level 12 is well past the zoo setting of 4, so only the bonus or time attack flag can be
    // keeping the zoo button hidden.
    SetLevel(12);
    AdsManager::instance->zooAccessibleFromLevel = 4;
    Data::instance->isFirstplayOfSession = false;
    Data::instance->isBonusLevel = true;
    Reload();
    EXPECT_FALSE(On(menu->sagaMap));
    EXPECT_TRUE(On(menu->directionSwipe) && On(menu->tutorialSwipe) && On(menu->bonusLevelText));
    menu->UpdateUi();
    EXPECT_FALSE(On(menu->zooMapButton));
    Data::instance->isBonusLevel = false;
    Data::instance->isTimeAttackMode = true;
    Reload();
    EXPECT_FALSE(On(menu->sagaMap));
    EXPECT_TRUE(On(menu->directionSwipe) && On(menu->timeAttackText));
    EXPECT_FALSE(On(menu->crossPromo));
    EXPECT_EQ(menu->timerTimeAttackNumbers->text, "3/20");
    menu->UpdateUi();
    EXPECT_FALSE(On(menu->zooMapButton));
    Data::instance->isTimeAttackMode = false;
    // Once both flags are cleared the same screen shows the button again, which proves that the
    // earlier checks did not pass for some other reason.
    menu->UpdateUi();
    EXPECT_TRUE(On(menu->zooMapButton));
}

TEST_F(Home, ThePlayButtonClearsTheScreenAndOpensTheSwipes) {
    WaitReady();
    Data::instance->isFirstplayOfSession = false;
    Reload();
    // Swiping is forbidden first, so that finding it allowed afterwards can only come from the
    // click.
    player->DontAllowSwipe("test");
    ASSERT_TRUE(ClickByPath("Canvas/Play"));
    EXPECT_FALSE(On(menu->sagaMap) || On(menu->settingsButton) || On(menu->resourceWallet) ||
                 On(menu->crossPromo));
    EXPECT_TRUE(On(menu->directionSwipe) && On(menu->tutorialSwipe) && On(menu->tutotialSwipeHand));
    EXPECT_TRUE(player->swipeAllow);
    EXPECT_TRUE(log.Contains("--------Allow Swipe--------35"));
}

TEST_F(Home, ASceneLoadedForTheZooOpensItWhenTheCoverCompletesEvenWithoutAds) {
    RemoveAds();
    WaitReady();
    Data::instance->isZooMap = true;
    Reload();
    // The reload alone must not open the zoo. The menu stays on top until the cover reports that
    // it is complete.
    EXPECT_EQ(top(), "Menu");
    PanelProtectionLag::OnProgressBarProgressionComplete.Raise();
    EXPECT_EQ(top(), "ZooMap");
    EXPECT_FALSE(On(menu->crossPromo));
    EXPECT_FALSE(On(menu->noAdsBundleButton));
}

// The result is true when the popup may show again: 25 hours after the last one it is true, after
// 23 hours it is false. A text that is not entirely a number, or a number too large for 64 bits,
// counts as no date and gives true, just like a missing key.
TEST_F(Home, TheBundlePopupWaitsADaySinceTheLastOneAndReadsAnUnreadableDateAsNone) {
    const int64_t now = Clock::NowTicks();
    const int64_t hour = Clock::kTicksPerSecond * 3600;
    struct Case {
        std::string stored;
        bool old;
    };
    for (const Case& c :
         {Case{std::to_string(now - 23 * hour), false}, Case{std::to_string(now - 25 * hour), true},
          Case{"0", true}, Case{"", true}, Case{"12abc", true}, Case{"99999999999999999999999", true}}) {
        SCOPED_TRACE(c.stored);
        Settings::SetString("LastBundlePopUp", c.stored);
        EXPECT_EQ(menu->IsLessThanOneDay(), c.old);
    }
    Settings::DeleteKey("LastBundlePopUp");
    EXPECT_TRUE(menu->IsLessThanOneDay());
}
