/*
 * Drives the developer menu by taps in the real game scene and checks the effect in managers, save
 * files, the log and the screens. Five taps on a hidden home screen button put the menu's state on
 * top of GameStateController, and a second page lies behind its MoreButton; there is a fixture for
 * each page. Several switches start the scene over, so tests note sceneLoadCount before the tap,
 * wait for the home screen and then look scene objects up again. The code is built only with
 * SLIDESTACK_DEBUG_KEYS set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/PurchaseGrants.h"
#include "ads/TimerInterstitial.h"
#include "content/Content.h"
#include "content/LevelContent.h"
#include "flow/CheatState.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "flow/LogUi.h"
#include "harness/AppRun.h"
#include "harness/InputDriver.h"
#include "harness/UiDriver.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveStore.h"
#include "platform/services/AdMediation.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "flow/PlayerData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "retention/MissionManager.h"
#include "runner/TimeAttackData.h"
#include "screens/HideAtStart.h"
#include "zoo/DecorsManager.h"

#if SLIDESTACK_DEBUG_KEYS

namespace {

// The game scene with its cover lifted, the home screen up.
class DevMenu : public AppRun {
protected:
    // The base fixture comes first, and the scenes must be registered before one can be loaded by
    // name.
    void SetUp() override {
        AppRun::SetUp();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        WaitForHome();
    }
    // Waits for both signs, the cover gone and Menu on top, for at most 600 frames. A failed
    // ASSERT leaves just this helper, so the calling test runs on after the failure is recorded.
    void WaitForHome() {
        ASSERT_TRUE(RunUntil(
            [&] { return !world().Find("CanvasCover/PanelProtectionLag") && top() == "Menu"; }, 600));
    }
    // Gives an empty name when there is no controller or state, so a comparison fails with a
    // readable message instead of a crash.
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    void TapHidden(int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(ClickByPath("CanvasMenu/ButtonResetAll"));
    }
    std::string TextAt(const std::string& path) {
        SceneObject* o = world().Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Compares the colour exactly, without tolerance. Unlike TextAt it has no answer for a missing
    // object, so the path must exist and carry an Image.
    bool GreenAt(const std::string& path) {
        const Color c = world().Find(path)->GetComponent<Image>()->color;
        return c.r == 0 && c.g == 1 && c.b == 0 && c.a == 1;
    }
    void OpenMenu() {
        TapHidden(5);
        ASSERT_EQ(top(), "Cheat");
    }
    // Reaches what no button offers, such as an interstitial value of 7 or extra names in the list
    // of saves.
    CheatState& cheat() { return *FindObjectOfType<CheatState>(true); }
};

}  // namespace

// Were the count not cleared on opening, one of the four taps after closing would bring the menu
// up again.
TEST_F(DevMenu, TheFifthHiddenTapOpensTheMenuAndTheCountStartsAgain) {
    const std::string level = TextAt("CanvasMenu/LevelText");
    // rfind with position 0 looks at the start of the text alone, so this asks whether it begins
    // with "LEVEL ".
    EXPECT_EQ(level.rfind("LEVEL ", 0), 0u) << level;
    TapHidden(4);
    EXPECT_EQ(top(), "Menu");
    TapHidden(1);
    EXPECT_EQ(top(), "Cheat");
    EXPECT_NE(world().Find("CanvasCheat"), nullptr);
    ASSERT_TRUE(ClickByPath("CanvasCheat/CloseButton"));
    EXPECT_EQ(top(), "Menu");
    // Find gives null for the closed canvas, so a lookup here also tells whether something is
    // showing.
    EXPECT_EQ(world().Find("CanvasCheat"), nullptr);
    // The home screen comes back with its level title, as it was before the menu.
    RunFrames(1);
    EXPECT_EQ(TextAt("CanvasMenu/LevelText"), level);
    TapHidden(4);
    EXPECT_EQ(top(), "Menu");
    TapHidden(1);
    EXPECT_EQ(top(), "Cheat");
}

TEST_F(DevMenu, InterstitialVariantsSetTheGapAndTheSelectorAndPanelShowTheValue) {
    OpenMenu();
    TimerInterstitial& cooldown = *FindObjectOfType<TimerInterstitial>();
    // Indexed by variant: 0 and 1 share a gap of 20, and from there it grows by 5 up to 35 for
    // variant 4.
    const float gaps[] = {20, 20, 25, 30, 35};
    // In this order the gap changes at each step (25, 20, 35, 30, 20), so a tap without effect
    // cannot pass on the value left before it.
    for (int n : {2, 0, 4, 3, 1}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(ClickByPath("CanvasCheat/INTERSTITIAL" + std::to_string(n)));
        EXPECT_EQ(AdsManager::instance->ABTestMidLevelInterstitials, n);
        EXPECT_EQ(cooldown.GetTimeBetweenInterstitial(), gaps[n]);
        // The running countdown is set to the new gap as well, so the change holds at once and not
        // just from the next interstitial.
        EXPECT_EQ(cooldown.GetTimeLeft(), gaps[n]);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(GreenAt("CanvasCheat/INTERSTITIAL" + std::to_string(i)), i == n) << i;
    }
    // A value with no gap of its own keeps the last gap and greens no button of the row.
    cheat().SetABTestInterstitial(7);
    EXPECT_EQ(AdsManager::instance->ABTestMidLevelInterstitials, 7);
    // Variant 1 was tapped last, so its gap of 20 stays although the stored value is now 7.
    EXPECT_EQ(cooldown.GetTimeBetweenInterstitial(), 20);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(GreenAt("CanvasCheat/INTERSTITIAL" + std::to_string(i))) << i;

    ASSERT_TRUE(ClickByPath("CanvasCheat/PATTERNS3"));
    ASSERT_TRUE(ClickByPath("CanvasCheat/BACKGROUND1"));
    EXPECT_TRUE(GreenAt("CanvasCheat/PATTERNS3"));
    EXPECT_TRUE(GreenAt("CanvasCheat/BACKGROUND1"));
    ASSERT_TRUE(ClickByPath("CanvasCheat/DebugPanelButton"));
    // The panel gets one frame to fill in its texts.
    RunFrames(1);
    // The panel shows the gap and the variant separately: 20.0 here beside the 7 two checks
    // further down.
    EXPECT_EQ(TextAt("CanvasDebugPanel/PanelDebug/InterstitialTimer"), "TimeBetweenInterstitial20.0");
    EXPECT_EQ(TextAt("CanvasDebugPanel/PanelDebug/ABTest1"), "ABTestNumberOfPaternPerLevel == 3");
    EXPECT_EQ(TextAt("CanvasDebugPanel/PanelDebug/ABTest2"), "ABTestMidLevelInterstitials == 7");
    EXPECT_EQ(TextAt("CanvasDebugPanel/PanelDebug/ABTest3"), "ABTestChangeBackGroundAuto == 1");
}

TEST_F(DevMenu, TheMenuFollowsTheTimeAttackLevelAddsCurrencyAndGoesBackToLevelOne) {
    OpenMenu();
    const int level = TimeAttackData::instance->GetCurrentLevel();
    EXPECT_EQ(TextAt("CanvasCheat/TimeAttackLevelText"), "TA  " + std::to_string(level));
    ASSERT_TRUE(ClickByPath("CanvasCheat/TimeAttackMore"));
    // Compared with the level as it stands after the tap, so the test doesn't fix how far one tap
    // moves it.
    EXPECT_EQ(TextAt("CanvasCheat/TimeAttackLevelText"),
              "TA  " + std::to_string(TimeAttackData::instance->GetCurrentLevel()));
    const int diamonds = DiamondsData::instance->numberOfDiamonds, keys = KeysData::instance->numberOfKeys;
    ASSERT_TRUE(ClickByPath("CanvasCheat/AddDiamonds"));
    ASSERT_TRUE(ClickByPath("CanvasCheat/AddKeys"));
    EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, diamonds + 1000);
    EXPECT_EQ(KeysData::instance->numberOfKeys, keys + 10);

    // Changes just the shared variable, without saving. The reset has to bring both this and the
    // file to 1.
    Data::instance->variableLevel->value = 4;
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasCheat/ResetLevel"));
    WaitForHome();
    // The Menu state on top does not prove a restart, as closing the menu leads there too; the
    // higher load count does.
    EXPECT_GT(world().sceneLoadCount(), loads);
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 1);
    PlayerData saved;
    // Reads the file with a SaveFile of its own, so the result doesn't depend on what Data holds.
    ASSERT_TRUE(SaveFile<PlayerData>(Data::savedFileName.value).TryRead(saved));
    EXPECT_EQ(saved.bestLevelEver, 1);
}

// The banner shows over the menu as over every screen: no control of either page lies under it.
TEST_F(DevMenu, BothPagesKeepEveryControlClearOfTheBanner) {
    // Keeping clear of the banner means something only if the banner is up while the menu is open.
    ASSERT_TRUE(Services::sim().ads.bannerVisible);
    OpenMenu();
    // Canvas y grows upwards, so a control is under the banner when its lower edge is below
    // kBannerHeight; one that starts exactly there is clear. Returning names makes a failure list
    // the controls concerned.
    const auto under = [&] {
        std::vector<std::string> found;
        for (Selectable* s : world().Find("CanvasCheat")->GetComponentsInChildren<Selectable>())
            if (s->GetComponent<RectTransform>()->CanvasRect().min.y < kBannerHeight)
                found.push_back(s->gameObject()->name);
        return found;
    };
    EXPECT_EQ(under(), std::vector<std::string>());
    ASSERT_TRUE(ClickByPath("CanvasCheat/MoreButton"));
    // The controls are collected afresh after the switch, so this pass measures the second page.
    EXPECT_EQ(under(), std::vector<std::string>());
}

TEST_F(DevMenu, WipingTheSavesRecreatesDefaultsSkipsMissingAndForeignNamesAndRestarts) {
    // Gives two of the save files values that differ from the defaults, so the wipe has something
    // to undo.
    Data::instance->variableLevel->value = 6;
    Data::instance->SaveData();
    DiamondsData::instance->AddDiamonds(70);
    // A file in a folder of the data directory is not a save file of the menu's list.
    const std::filesystem::path foreign = std::filesystem::path(dataDir()) / "sub" / "keep.dat";
    std::filesystem::create_directories(foreign.parent_path());
    std::ofstream(foreign) << "x";
    OpenMenu();
    // The odd names go in front of the real ones, so skipping them must not end the pass: a file
    // that isn't there, one in a subfolder, and a name that leads out of the directory.
    cheat().AllSaves.insert(cheat().AllSaves.begin(), {"/missing.dat", "/sub/keep.dat", "/.."});
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasCheat/DeleteAllSaves"));
    // Every listed class has its file again, with defaults, before the scene starts over.
    EXPECT_TRUE(SaveStore("/diamondsdata.dat").Exists());
    // No frame has run since the tap, so the files were written again by the tap itself and not by
    // the restarted scene.
    EXPECT_TRUE(SaveStore(Data::savedFileName.value).Exists());
    EXPECT_FALSE(SaveStore("/missing.dat").Exists());
    EXPECT_TRUE(std::filesystem::exists(foreign));
    WaitForHome();
    EXPECT_GT(world().sceneLoadCount(), loads);
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 1);
    EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, 0);
}

TEST_F(DevMenu, TheTestBundleShowsTheRewardPopUp) {
    OpenMenu();
    ASSERT_TRUE(ClickByPath("CanvasCheat/TestBundle"));
    EXPECT_TRUE(log.Contains("******TEST666"));
    EXPECT_EQ(top(), "RewardPopUp");
    // The real bundle's items: skins 25-27, pucks 6-8 and decoration 10.
    for (int id : {25, 26, 27}) EXPECT_TRUE(SharedFlagList::Get("unlockedSkins").flags[static_cast<size_t>(id)]) << id;
    for (int id : {6, 7, 8}) EXPECT_TRUE(SharedFlagList::Get("unlockedPucks").flags[static_cast<size_t>(id)]) << id;
    // The decoration goes through DecorsManager, while skins and pucks are flags in shared lists,
    // so the bundle has to reach both kinds of store.
    EXPECT_TRUE(FindObjectOfType<DecorsManager>(true)->IsUnlocked(PurchaseGrants::kPackDecor));
    ASSERT_TRUE(ClickByPath("CanvasRewardPopUp/OkButton"));
    // Closing the reward leads home and not back to the Cheat state it was opened from.
    EXPECT_EQ(top(), "Menu");
}

// RENEW MISSIONS draws three new missions where the daily missions run (from level 7); below that
// they are off, and it leaves them so: none chosen and no error.
TEST_F(DevMenu, RenewMissionsDrawsThreeWhereTheMissionsRunAndNoneBelow) {
    // One level on each side of the limit of 7.
    for (int level : {1, 11}) {
        SCOPED_TRACE(level);
        // SetUp has already loaded a new player at level 1. Level 11 needs a save on disk and
        // another load, because the Data in the new scene reads the file again.
        if (level > 1) {
            PlayerData d = PlayerData::NewFile();
            d.bestLevelEver = level;
            ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
            world().LoadSceneNow(content::kGameScene);
            WaitForHome();
        }
        ASSERT_EQ(Data::instance->GetCurrentLevel(), level);
        // Looked up after the possible reload, so it belongs to the scene now running.
        MissionManager* manager = FindObjectOfType<MissionManager>();
        ASSERT_NE(manager, nullptr);
        OpenMenu();
        // Cleared just before the tap, so errors logged while loading are not counted against the
        // button.
        log.Clear();
        ASSERT_TRUE(ClickByPath("CanvasCheat/MissionCheats/RenewMissions"));
        for (const LogCapture::Line& l : log.lines) EXPECT_NE(l.level, LogLevel::Error) << l.text;
        int selected = 0;
        // Empty references are skipped, and each selected mission adds 1.
        for (const Ref<Mission>& m : manager->missions) selected += m && m->isSelected;
        EXPECT_EQ(selected, level >= 7 ? 3 : 0);
        // The choice is recorded twice, as a flag on the mission and as an entry in this list, and
        // both must agree.
        EXPECT_EQ(manager->missionsSelected.size(), level >= 7 ? 3u : 0u);
        ASSERT_TRUE(ClickByPath("CanvasCheat/CloseButton"));
    }
}

#endif

#if SLIDESTACK_DEBUG_KEYS

namespace {

// The developer menu's second page on a player at level 11 (the missions and the daily gifts are open).
class DevMenuPageTwo : public AppRun {
protected:
    // Called by the tests instead of from SetUp, because the upgrades test has to write a
    // different save before the first load.
    void LoadGame() {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = 11;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        WaitForHome();
    }
    void WaitForHome() {
        ASSERT_TRUE(RunUntil([&] { return !world().Find("CanvasCover/PanelProtectionLag") && top() == "Menu"; }, 600));
    }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    void OpenPageTwo() {
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(ClickByPath("CanvasMenu/ButtonResetAll"));
        ASSERT_EQ(top(), "Cheat");
        ASSERT_TRUE(ClickByPath("CanvasCheat/MoreButton"));
    }
    // The second page is part of the same Cheat state, so the way out goes back to the first page
    // before the menu can close.
    void CloseMenu() {
        ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/BackButton"));
        ASSERT_TRUE(ClickByPath("CanvasCheat/CloseButton"));
        ASSERT_EQ(top(), "Menu");
    }
    // Reads the shared variable behind the coin balance, so a payment counts once it has been
    // credited, whatever the screen shows.
    int Coins() { return Data::instance->variableMoneyGeneral->value; }
};

}  // namespace

// Mode 1 of the chest row: the button shows after 30 s, the chest opens after its 300 s and pays once.
TEST_F(DevMenuPageTwo, TheChestRowSwitchesTheChestOnAndItPaysOnceAfterItsCountdown) {
    LoadGame();
    // Without a chest mode chosen the home screen has no chest button, so its appearance later
    // comes from the tap on CHEST1.
    EXPECT_FALSE(world().Find("CanvasMenu/TreasureChestButton"));
    OpenPageTwo();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/CHEST1"));
    EXPECT_EQ(AdsManager::instance->ABTestTreasureChest, 1);
    CloseMenu();
    // One second past the 30 the button waits. It runs as frames, while the longer countdown below
    // is skipped by moving the clock.
    RunSeconds(31);
    ASSERT_TRUE(world().Find("CanvasMenu/TreasureChestButton"));
    // Moves the clock one second past the countdown of 300; the two frames after it let the chest
    // notice.
    Clock::Advance(301);
    RunFrames(2);
    ASSERT_TRUE(ClickByPath("CanvasMenu/TreasureChestButton"));
    const int coins = Coins();
    ASSERT_TRUE(ClickByPath("CanvasTreasurePopup/Panel/ButtonPanel/ButtonClaim"));
    // The second tap right behind the first must find nothing to press, or the chest could be
    // claimed twice.
    EXPECT_FALSE(ClickByPath("CanvasTreasurePopup/Panel/ButtonPanel/ButtonClaim"));
    // The coins are not checked straight after the claim but 3.5 seconds on, when the popup has
    // closed as well.
    RunSeconds(3.5);
    EXPECT_GT(Coins(), coins);
    const int paid = Coins();
    EXPECT_EQ(top(), "Menu");
    EXPECT_FALSE(world().Find("CanvasMenu/TreasureChestButton"));
    RunSeconds(5);
    // Five more seconds must add nothing to the balance, so no late payment follows.
    EXPECT_EQ(Coins(), paid);
}

// Today's gift claimed, a day on opens the next tile once; a day back shows today again.
TEST_F(DevMenuPageTwo, ADayOnOpensTheNextDailyTileOnce) {
    const char* panel = "CanvasDailyRewards/DailyRewardsPanel/";
    LoadGame();
    ASSERT_TRUE(ClickByPath("CanvasMenu/DailyRewardButton"));
    RunFrames(2);
    ASSERT_TRUE(ClickByPath(std::string(panel) + "Day_0"));
    // The tap on the tile has already stored this value, before the reward is collected.
    EXPECT_EQ(Settings::GetInt("Day_0"), 2);
    ASSERT_TRUE(ClickByPath(std::string(panel) + "RewardPanel/CollectButton"));
    ASSERT_TRUE(ClickByPath(std::string(panel) + "CloseButton"));
    RunFrames(1);

    OpenPageTwo();
    EXPECT_EQ(world().Find("CanvasCheat/PageTwo/DateText")->GetComponent<Text>()->text, "Saturday, December 26, 2026");
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/DayOn"));
    // Changing the day starts the scene over. The new load is awaited first, so that the home
    // screen seen next belongs to the new day.
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
    WaitForHome();
    EXPECT_TRUE(world().Find("CanvasMenu/DailyRewardButton/Pastille"));
    ASSERT_TRUE(ClickByPath("CanvasMenu/DailyRewardButton"));
    RunFrames(2);
    // Just the middle one of the three tiles takes a tap: Day_0 was claimed the day before, and
    // Day_2 is not open yet.
    EXPECT_FALSE(ClickByPath(std::string(panel) + "Day_0"));
    EXPECT_FALSE(ClickByPath(std::string(panel) + "Day_2"));
    ASSERT_TRUE(ClickByPath(std::string(panel) + "Day_1"));
    EXPECT_EQ(Settings::GetInt("Day_1"), 2);
    ASSERT_TRUE(ClickByPath(std::string(panel) + "RewardPanel/CollectButton"));
    EXPECT_FALSE(ClickByPath(std::string(panel) + "Day_2"));  // once a day
    ASSERT_TRUE(ClickByPath(std::string(panel) + "CloseButton"));
    RunFrames(1);
    OpenPageTwo();
    EXPECT_EQ(world().Find("CanvasCheat/PageTwo/DateText")->GetComponent<Text>()->text, "Sunday, December 27, 2026");
}

// The tester's day shift, logs and new patterns hold across the scene loads of a session, and a
// new start of the app begins without them.
TEST_F(DevMenuPageTwo, TheTestersSwitchesLastTheSessionNotTheNextStart) {
    LoadGame();
    OpenPageTwo();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/LogsButton"));
    // Taken again before the second switch, since a count from before the first restart would
    // already be exceeded.
    int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/NewPatterns"));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
    WaitForHome();
    OpenPageTwo();
    loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/DayOn"));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
    WaitForHome();
    // The logs were switched on before two scene loads, the patterns and the day before one, and
    // all three must have held.
    EXPECT_EQ(Clock::dayShift(), 1);
    EXPECT_TRUE(content::TryNewPatterns());
    ASSERT_TRUE(LogUi::instance);
    EXPECT_TRUE(LogUi::instance->logsOn);

    // Reset stands for leaving and starting the app, so the scenes are registered again before the
    // first one loads.
    world().Reset();
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    WaitForHome();
    EXPECT_EQ(Clock::dayShift(), 0);
    EXPECT_FALSE(content::TryNewPatterns());
    ASSERT_TRUE(LogUi::instance);
    EXPECT_FALSE(LogUi::instance->logsOn);
}

#endif

#if SLIDESTACK_DEBUG_KEYS

// The logs show passing lines only while on; the pattern pictures ask for one picture per pattern,
// named by number and pattern, in the data directory; R replays the level.
TEST_F(DevMenuPageTwo, LogsPicturesAndTheReplayKey) {
    LoadGame();
    OpenPageTwo();
    // The container is looked up once; no scene is loaded until its last use below, so the pointer
    // stays good.
    SceneObject* lines = world().Find("CanvasLogUi/LogContainer");
    ASSERT_NE(lines, nullptr);
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/CHEST2"));
    // With the logs off, a tap on a chest mode adds no passing line. The scrolling text checked
    // further down keeps the message all the same.
    EXPECT_TRUE(lines->transform.children().empty());
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/LogsButton"));
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/CHEST0"));
    EXPECT_EQ(lines->transform.children().size(), 2u);  // "Logs on", "Chest mode 0"
    // Four lines stand over the banner's strip, which shows meanwhile.
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/CHEST0"));
    // Two lines were up already, and these two taps make four, even though the message is the same
    // each time.
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/CHEST0"));
    // One frame lets the new lines take their places before they are measured.
    RunFrames(1);
    ASSERT_TRUE(Services::sim().ads.bannerVisible);
    ASSERT_EQ(lines->transform.children().size(), 4u);
    for (Transform* line : lines->transform.children())
        EXPECT_GE(line->gameObject()->GetComponent<RectTransform>()->CanvasRect().min.y, kBannerHeight);
    // Enough time for even the newest of the four lines to run out.
    RunSeconds(3.2);
    EXPECT_TRUE(lines->transform.children().empty());
    // "Chest mode 2" was tapped while the logs were off, yet it is found here: this text collects
    // messages whether or not lines are shown.
    EXPECT_NE(world().Find("CanvasCheat/PageTwo/ScrollDebug/Text")->GetComponent<Text>()->text.find("Chest mode 2"),
              std::string::npos);

    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/PatternShots"));
    // The first picture is asked for within about half a second of the tap, not at once.
    RunSeconds(0.55);
    ASSERT_TRUE(ScreenCapture::pending());
    // Taking the request clears it, so the one pending 0.75 seconds later must be the second
    // picture.
    const std::string path = *ScreenCapture::Take();
    // The path has to begin with the data directory; the file name starts with a running number of
    // four digits, 0001 and then 0002.
    EXPECT_EQ(path.rfind(dataDir(), 0), 0u) << path;
    EXPECT_NE(path.find("/0001_"), std::string::npos) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".png");
    RunSeconds(0.75);
    ASSERT_TRUE(ScreenCapture::pending());
    EXPECT_NE(ScreenCapture::Take()->find("/0002_"), std::string::npos);

    CloseMenu();
    const int loads = world().sceneLoadCount();
    // Pressed from the home screen with the menu closed. The higher load count is the sign of a
    // replay.
    InputDriver::PressKey(Key::R);
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
}

// The new patterns' switch: the scene starts over with the road's pieces taken from the new
// patterns' list, and the log (on from then) names the pattern of each of the three pieces.
TEST_F(DevMenuPageTwo, TheNewPatternsSwitchNamesEachPieceInTheLog) {
    LoadGame();
    OpenPageTwo();
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/NewPatterns"));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
    WaitForHome();
    // Fetched after the restart, so it is the container that holds the new scene's lines.
    SceneObject* lines = world().Find("CanvasLogUi/LogContainer");
    ASSERT_NE(lines, nullptr);
    std::vector<std::string> shown;
    for (Transform* t : lines->transform.children()) shown.push_back(t->gameObject()->GetComponent<Text>()->text);
    // One line for each of the road's three pieces, and no other message may be among them.
    ASSERT_EQ(shown.size(), 3u);
    for (const std::string& line : shown) EXPECT_EQ(line.rfind("Pattern == Pattern_New_", 0), 0u) << line;

    // Off again: the next scene's road is the usual one and names nothing.
    OpenPageTwo();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/NewPatterns"));
    // The first restart already brought the count to loads + 1, so waiting for more than that
    // catches the second one.
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads + 1; }, 600));
    WaitForHome();
    EXPECT_TRUE(world().Find("CanvasLogUi/LogContainer")->transform.children().empty());
    OpenPageTwo();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/LogsButton"));  // the logs, left on, go off for what follows
}

// The trigger view draws every marker of the level's trigger volumes, keeps them drawn in the
// scenes loaded after, and a second tap takes them away again.
TEST_F(DevMenuPageTwo, TheTriggerViewDrawsTheLevelsMarkersUntilTappedAgain) {
    LoadGame();
    // Counts the markers whose renderer is on, where true adds 1. It searches the world again at
    // each call, so it still works after a reload.
    const auto drawn = [&] {
        int n = 0;
        for (HideAtStart* h : world().FindObjectsOfType<HideAtStart>()) n += h->GetComponent<MeshRenderer>()->enabled();
        return n;
    };
    const int markers = static_cast<int>(world().FindObjectsOfType<HideAtStart>().size());
    // In a level without markers the comparisons below would be 0 against 0 and prove nothing.
    ASSERT_GT(markers, 0);
    EXPECT_EQ(drawn(), 0);
    OpenPageTwo();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/TriggersButton"));
    EXPECT_EQ(drawn(), markers);
    CloseMenu();
    // The reload builds the markers anew, and they would start out hidden, as the first scene's
    // did, if the switch were not applied again.
    GameManager::ReloadScene();
    RunFrames(2);
    WaitForHome();
    EXPECT_GT(drawn(), 0);
    // Compared with the present scene's own number and not with the earlier count.
    EXPECT_EQ(drawn(), static_cast<int>(world().FindObjectsOfType<HideAtStart>().size()));
    OpenPageTwo();
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/TriggersButton"));
    EXPECT_EQ(drawn(), 0);
}

// The upgrades' row shows the three saved levels; its reset puts them back to 0 for good (saved,
// so the next scene keeps it) and the home screen's buttons show level 0 and its price again.
TEST_F(DevMenuPageTwo, TheUpgradesResetIsSavedAndRepricesTheHomeButtons) {
    // Three different levels, so two rows showing each other's value would be noticed. LoadGame
    // isn't used here, since it would write a save without them.
    PlayerData d = PlayerData::NewFile();
    d.speedLevel = 3;
    d.forceLevel = 2;
    d.agilityLevel = 1;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    WaitForHome();
    // Has no answer for a missing object, so each path asked for must exist and carry a Text.
    const auto text = [&](const std::string& path) { return world().Find(path)->GetComponent<Text>()->text; };
    EXPECT_EQ(text("CanvasMenu/SpeedUpgradeButton/Level"), "Lvl 3");
    OpenPageTwo();
    RunFrames(1);
    const char* page = "CanvasCheat/PageTwo/Upgrade_";
    EXPECT_EQ(text(std::string(page) + "speedVariableLevel"), "3");
    EXPECT_EQ(text(std::string(page) + "forceVariableLevel"), "2");
    EXPECT_EQ(text(std::string(page) + "agilityVariableLevel"), "1");
    // Each level sits under the name its home screen button shows.
    const std::pair<const char*, const char*> kNames[] = {
        {"speedVariableLevel", "SPEED"}, {"forceVariableLevel", "COINS"}, {"agilityVariableLevel", "AGILITY"}};
    // The variable's name and the word on the button can differ: the force level is shown to the
    // player as COINS.
    for (const auto& [level, name] : kNames) {
        const std::string label = std::string("CanvasCheat/PageTwo/UpgradeName_") + level;
        EXPECT_EQ(text(label), name);
        const Rect above = world().Find(label)->GetComponent<RectTransform>()->CanvasRect();
        const Rect shown = world().Find(std::string(page) + level)->GetComponent<RectTransform>()->CanvasRect();
        // The name must be centred over its number, give or take 1 unit, and may reach at most 1
        // unit below the number's upper edge.
        EXPECT_NEAR(above.center().x, shown.center().x, 1) << level;
        EXPECT_GE(above.min.y, shown.max.y - 1) << level;
    }
    ASSERT_TRUE(ClickByPath("CanvasCheat/PageTwo/ResetUpgrades"));
    for (const char* level : {"speedVariableLevel", "forceVariableLevel", "agilityVariableLevel"})
        EXPECT_EQ(text(std::string(page) + level), "0") << level;
    PlayerData saved;
    // Read from disk while the menu is still open, so the reset itself has saved and not the
    // closing of the menu.
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").TryRead(saved));
    EXPECT_EQ(saved.speedLevel, 0);
    EXPECT_EQ(saved.forceLevel, 0);
    EXPECT_EQ(saved.agilityLevel, 0);
    CloseMenu();
    // No scene was loaded since the reset, so the home buttons have to refresh themselves when the
    // menu closes.
    EXPECT_EQ(text("CanvasMenu/SpeedUpgradeButton/Level"), "Lvl 0");
    EXPECT_EQ(text("CanvasMenu/SpeedUpgradeButton/Price"), "180");
}

#endif
