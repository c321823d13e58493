// The daily missions screen in the game scene: what its panels show, claims, the skip by video, the
// big prize and its amounts, the way it closes from home and after a level, and the toasts of
// missions completed during play.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "retention/DailyBigPrizesForDailyMissions.h"
#include "retention/DailyMissionsState.h"
#include "retention/MissionManager.h"
#include "retention/MissionsCompletePopUpQueue.h"
#include "retention/MissionsData.h"

namespace {

// Drives the game scene through its buttons and checks what the missions screen shows, pays and
// saves. Apart from the plain table of prize amounts, each test writes a player file and a
// missions file, loads the scene from them, then opens the screen by a click at home or a state
// switch, or raises completion events itself. Results are read from the scene's objects, from the
// live coin, diamond and key counters, and from the missions file on disk. The files and the date
// must be in place before the scene loads, since loading decides between keeping the saved
// missions and drawing new ones.
constexpr int kToday = 360;  // the harness clock's day of the year
const char* const kScreen = "CanvasDailyMissions/Panel/";

// The readers look their objects up again on each call, so they keep working after a test loads
// the scene a second time. screen() and Coins() use what they find without a null check, so they
// need a loaded scene first.
class DailyMissionsScreen : public AppRun {
protected:
    // Today's missions as saved earlier in the day, then the game at `level`.
    void LoadGame(int level, const std::map<std::string, MissionData>& today, int animals = 0) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        MissionsDataInFile f;
        // The five values of a MissionData are level, count, completed, selected and claimed, in
        // that order: (0, 5, true, true, false) is a level 0 mission with 5 counted that waits for
        // its claim.
        for (const auto& [k, v] : today) f.missionsLevelDictionnary[k] = v;
        f.numberOfAnimalsOnIslandInData = animals;
        ASSERT_TRUE(SaveFile<MissionsDataInFile>(MissionsData::savedFileName).Save(f));
        // The stored day must equal the harness clock's for the missions saved above to be kept.
        // With 359 here the load would draw new ones and their states would be lost.
        Settings::SetInt(MissionManager::kLastDateMissions, kToday);
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        // Tests click only once this panel has left the scene. The ASSERT macros need a function
        // that returns void, so this helper cannot return a result.
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    }
    void OpenFromHome() {
        ASSERT_TRUE(ClickByPath("CanvasMenu/DailyMissionButton"));
        ASSERT_EQ(top(), "DailyMissions");
    }
    // With no state on the stack this gives an empty string, so a comparison fails with a readable
    // message instead of following a null pointer.
    std::string top() {
        AState* s = GameStateController::instance()->topState();
        return s ? s->GetName() : "";
    }
    // Looks at the child's own flag only, whatever its parents' state, and takes a missing parent
    // or child as not shown.
    static bool Shown(SceneObject* parent, const char* child) {
        Transform* t = parent ? parent->transform.Find(child) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    // Unlike the overload above, this one wants the parents active too. A missing object counts as
    // hidden, so a renamed panel has to be renamed here as well, or a check that it is hidden
    // proves nothing.
    bool Shown(const std::string& path) {
        SceneObject* o = world().Find(kScreen + path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        SceneObject* o = world().Find(kScreen + path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    DailyMissionsState& screen() { return *FindObjectOfType<DailyMissionsState>(true); }
    // Reads the disk instead of asking MissionsData, so a change that stayed in memory fails the
    // test.
    MissionsDataInFile Saved() {
        MissionsDataInFile f;
        EXPECT_TRUE(SaveFile<MissionsDataInFile>(MissionsData::savedFileName).TryRead(f));
        return f;
    }
    int Coins() { return Data::instance->variableMoneyGeneral->value; }
    ServiceDriver services;
};

// Pucks unfinished, levels completed and waiting for a claim, videos claimed.
const std::map<std::string, MissionData> kMixedDay = {
    {"CollectPucks", MissionData(0, 4, false, true, false)},
    {"CompleteLevels", MissionData(0, 5, true, true, false)},
    {"WatchVideos", MissionData(0, 1, true, true, true)},
};

}  // namespace

TEST_F(DailyMissionsScreen, FromHomeEachPanelShowsItsMissionsStateAndTheBackButtonReturnsHome) {
    LoadGame(8, kMixedDay);
    EXPECT_TRUE(Shown(world().Find("CanvasMenu/DailyMissionButton"), "PastilleDailyMission"));
    EXPECT_FALSE(Shown(world().Find("CanvasMenu/DailyMissionButton"), "PastilleNew"));
    OpenFromHome();

    // The panels follow the order of the kinds.
    EXPECT_EQ(TextAt("MissionPanel0/MissionText"), "Pick up 300 Tiles");
    EXPECT_EQ(TextAt("MissionPanel0/Slider/ProgressText"), "4/300");
    EXPECT_TRUE(Shown("MissionPanel0/SkipButton"));
    EXPECT_FALSE(Shown("MissionPanel0/ClaimButton"));
    EXPECT_EQ(TextAt("MissionPanel1/Slider/ProgressText"), "Complete");
    EXPECT_TRUE(Shown("MissionPanel1/ClaimButton"));
    EXPECT_FALSE(Shown("MissionPanel1/SkipButton"));
    EXPECT_TRUE(Shown("MissionPanel2/ClaimedIcon"));
    EXPECT_FALSE(Shown("MissionPanel2/ClaimButton"));
    // A claimed panel still shows what it paid: 10 at level 0, here in diamonds, while
    // CompleteLevels pays in coins.
    EXPECT_EQ(TextAt("MissionPanel2/RewardText"), "10");
    EXPECT_EQ(world().Find(std::string(kScreen) + "MissionPanel2/RewardIcon")->GetComponent<Image>()->sprite,
              "diamond_Icon");

    // Coming from home gives the back button; after a level TapToContinue takes its place. Two
    // missions are still unclaimed, so the big prize shows its rewards but no button to claim
    // them.
    EXPECT_TRUE(Shown("BackButton"));
    EXPECT_FALSE(Shown("TapToContinue"));
    EXPECT_FALSE(Shown("ClaimBigPrizeButton"));
    EXPECT_TRUE(Shown("BigPrizeRewardPanel/Tile2"));
    ASSERT_TRUE(ClickByPath(std::string(kScreen) + "BackButton"));
    EXPECT_EQ(top(), "Menu");
    EXPECT_FALSE(screen().dailyMissionCanvas->activeSelf());
}

// A completed mission's bar is drawn full whatever its kind, the level to reach (whose target is
// not capped) among them, claimed or not.
TEST_F(DailyMissionsScreen, ACompletedMissionsBarIsFullForEveryKind) {
    // The counts cover both sides: 1000 tiles against a target of 300, and 1 video against exactly
    // 1. Neither a raw "1000/300" nor a partly filled bar may show through.
    LoadGame(37, {{"CollectPucks", MissionData(0, 1000, true, true, false)},
                  {"WatchVideos", MissionData(0, 1, true, true, true)},
                  {"LevelToReach", MissionData(0, 37, true, true, true)}});
    OpenFromHome();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string panel = "MissionPanel" + std::to_string(i) + "/";
        EXPECT_EQ(TextAt(panel + "Slider/ProgressText"), "Complete");
        EXPECT_FLOAT_EQ(world().Find(kScreen + panel + "Slider")->GetComponent<Slider>()->normalizedValue(), 1.0f);
    }
}

TEST_F(DailyMissionsScreen, ANewDaysDrawMarksTheMissionButtonNew) {
    LoadGame(8, kMixedDay);
    // LoadGame stores today's date, so it can only be set back afterwards, and the scene has to
    // load again to notice it.
    Settings::SetInt(MissionManager::kLastDateMissions, kToday - 1);
    world().LoadSceneNow(content::kGameScene);
    ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    SceneObject* button = world().Find("CanvasMenu/DailyMissionButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Shown(button, "PastilleNew"));
    EXPECT_FALSE(Shown(button, "PastilleDailyMission"));  // nothing to claim yet
    OpenFromHome();
    // The saved day held one completed and one claimed mission. A skip button on each panel shows
    // that neither state was carried into the new draw.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown("MissionPanel" + std::to_string(i) + "/SkipButton")) << i;
}

TEST_F(DailyMissionsScreen, AClaimPaysOnceAndTheLastClaimOpensTheBigPrizeWhichLevelsTheMissionsUp) {
    std::map<std::string, MissionData> day = kMixedDay;
    // Claimed without being completed, and at level 2. As WatchVideos is claimed too,
    // CompleteLevels is the one claim left, and the big prize must open although this mission's
    // completed flag is false.
    day["CollectPucks"] = MissionData(2, 0, false, true, true);
    LoadGame(8, day, 11);
    OpenFromHome();
    const int coins = Coins();
    ASSERT_TRUE(ClickByPath(std::string(kScreen) + "MissionPanel1/ClaimButton"));
    EXPECT_EQ(Coins(), coins + 10);
    // Calling the method directly bypasses the button, which a claimed panel hides, so the refusal
    // has to come from the method itself.
    screen().ClaimRewardAndCompleteMission(1);  // a second tap pays nothing
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_TRUE(Shown("MissionPanel1/ClaimedIcon"));
    EXPECT_TRUE(Saved().missionsLevelDictionnary.at("CompleteLevels").alreadyClaimed);
    EXPECT_TRUE(world().Find("CanvasDailyMissions/RewardPanel")->activeSelf());
    ASSERT_TRUE(ClickByPath("CanvasDailyMissions/RewardPanel/OkButton"));
    ASSERT_TRUE(Shown("ClaimBigPrizeButton"));

    // 11 animals: 310 diamonds, 310 coins, 4 keys.
    EXPECT_EQ(TextAt("BigPrizeRewardPanel/Tile0/Amount"), "310");
    // Taken after the mission's claim, so the differences are the big prize's alone. The coin
    // count is older and includes the claim: 10 + 310 makes 320 more than at the start.
    const int diamonds = DiamondsData::instance->numberOfDiamonds, keys = KeysData::instance->numberOfKeys;
    ASSERT_TRUE(ClickByPath(std::string(kScreen) + "ClaimBigPrizeButton"));
    EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, diamonds + 310);
    EXPECT_EQ(Coins(), coins + 10 + 310);
    EXPECT_EQ(KeysData::instance->numberOfKeys, keys + 4);
    EXPECT_EQ(world()
                  .Find("CanvasDailyMissions/RewardPanel/RewardFeedBackPanel/Reward2/Amount")
                  ->GetComponent<Text>()
                  ->text,
              "+4");
    EXPECT_EQ(Settings::GetInt(MissionManager::kBigPrizeAlreadyClaimed), 1);
    EXPECT_TRUE(Shown("TodaysMissionCompleted"));
    EXPECT_FALSE(Shown("ClaimBigPrizeButton"));
    EXPECT_FALSE(Shown("BigPrizeRewardPanel"));
    // The prize raises each of the day's missions by one level, from 2 to 3 and twice from 0 to 1,
    // and the new levels must already be on disk.
    const MissionsDataInFile saved = Saved();
    EXPECT_EQ(saved.missionsLevelDictionnary.at("CollectPucks").levelMission, 3);
    EXPECT_EQ(saved.missionsLevelDictionnary.at("CompleteLevels").levelMission, 1);
    EXPECT_EQ(saved.missionsLevelDictionnary.at("WatchVideos").levelMission, 1);

    screen().ClaimDailyBigPrize();  // once a day
    EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, diamonds + 310);
}

TEST_F(DailyMissionsScreen, BigPrizeAmountsFollowTheZoosAnimals) {
    struct Case {
        int animals, diamonds, coins, keys;
    };
    // The coin amounts fit 200 plus 10 per animal: 11 animals give 310, 21 give 410. The other two
    // do not follow a straight line: diamonds jump from 400 to 505 between 20 and 21 animals, and
    // keys fall from 4 at 11 animals to 1 at 20.
    for (const Case& c : {Case{0, 100, 200, 1}, Case{10, 300, 300, 3}, Case{11, 310, 310, 4},
                          Case{20, 400, 400, 1}, Case{21, 505, 410, 2}}) {
        SCOPED_TRACE(c.animals);
        EXPECT_EQ(DailyBigPrizesForDailyMissions::AmountFor(RewardType::diamonds, c.animals, 7), c.diamonds);
        EXPECT_EQ(DailyBigPrizesForDailyMissions::AmountFor(RewardType::coins, c.animals, 7), c.coins);
        EXPECT_EQ(DailyBigPrizesForDailyMissions::AmountFor(RewardType::keys, c.animals, 7), c.keys);
        // A reward that does not depend on the animals gives back the amount passed in, here 7.
        // The three checks above pass the same 7 and must ignore it.
        EXPECT_EQ(DailyBigPrizesForDailyMissions::AmountFor(RewardType::noAds, c.animals, 7), 7);
    }
}

TEST_F(DailyMissionsScreen, TheSkipVideoCompletesTheMissionWithoutAToastAndCountsAsAVideo) {
    std::map<std::string, MissionData> day = kMixedDay;
    day["WatchVideos"] = MissionData(0, 0, false, true, false);
    // At level 0 one video would be enough, so the skip's own video would complete this mission as
    // well and raise the toast that must not come.
    day["WatchVideos"].levelMission = 3;  // 4 videos to watch
    LoadGame(8, day);
    int toasts = 0;
    MissionManager::OnMissionCompleted.Add([&](Mission*) { ++toasts; });
    OpenFromHome();
    // With ads held, the test itself decides whether a reward is granted before the video closes,
    // which is the difference between the two halves below.
    services.HoldAds();

    // A video closed without its reward changes nothing.
    ASSERT_TRUE(ClickByPath(std::string(kScreen) + "MissionPanel0/SkipButton"));
    RunFrames(1);
    ASSERT_TRUE(services.ads().CloseRewardedVideo());
    RunFrames(2);
    EXPECT_TRUE(Shown("MissionPanel0/SkipButton"));
    // The panel's index stays set after an unrewarded close. It goes back to -1, meaning no panel
    // is waiting, once a reward has been used.
    EXPECT_EQ(screen().indexRVJustClicked, 0);

    ASSERT_TRUE(ClickByPath(std::string(kScreen) + "MissionPanel0/SkipButton"));
    RunFrames(1);
    ASSERT_TRUE(services.ads().GrantReward());
    ASSERT_TRUE(services.ads().CloseRewardedVideo());
    RunFrames(2);
    EXPECT_TRUE(Shown("MissionPanel0/ClaimButton"));
    EXPECT_EQ(TextAt("MissionPanel0/Slider/ProgressText"), "Complete");
    EXPECT_EQ(screen().indexRVJustClicked, -1);
    EXPECT_TRUE(Saved().missionsLevelDictionnary.at("CollectPucks").isCompleted);
    EXPECT_EQ(toasts, 0);
    // Two videos were opened but one was rewarded, and that one alone is counted.
    EXPECT_EQ(FindObjectOfType<MissionManager>()->watchVideos->currentMissionVariable, 1);

    // A skip reward that no panel asked for pays nothing.
    screen().RewardPlayerAfterRVSkipMission();
    EXPECT_EQ(screen().indexRVJustClicked, -1);
}

TEST_F(DailyMissionsScreen, AfterALevelItClosesIntoTheNextLevelAndIsPassedOverOnceThePrizeIsTaken) {
    for (bool prizeTaken : {false, true}) {
        SCOPED_TRACE(prizeTaken ? "prize taken" : "prize not taken");
        LoadGame(12, kMixedDay);
        // Set after the scene has loaded, so the screen must read it when it is entered and not
        // remember a value from the load.
        Settings::SetInt(MissionManager::kBigPrizeAlreadyClaimed, prizeTaken ? 1 : 0);
        const int loads = world().sceneLoadCount();
        GameStateController::instance()->SwitchState("Settings");  // any screen but home
        GameStateController::instance()->SwitchState("DailyMissions");
        EXPECT_EQ(screen().dailyMissionCanvas->activeSelf(), !prizeTaken);
        if (!prizeTaken) {
            EXPECT_TRUE(Shown("TapToContinue"));
            EXPECT_FALSE(Shown("BackButton"));
            ASSERT_TRUE(ClickByPath(std::string(kScreen) + "TapToContinue"));
            // Both clicks must be accepted, yet the level may move on only once: from 12 to 13,
            // not to 14.
            ASSERT_TRUE(ClickByPath(std::string(kScreen) + "TapToContinue"));  // a double tap
        }
        ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
        EXPECT_EQ(Data::instance->GetCurrentLevel(), 13);
        // Each pass needs a fresh app, as the first has changed level and scene. The SetUp after
        // the last pass leaves a live fixture for the TearDown that the test framework runs
        // itself.
        TearDown();
        SetUp();
    }
}

TEST_F(DailyMissionsScreen, WithNoMissionsDrawnThePanelsHideAndNothingCanBeClaimed) {
    LoadGame(8, {});
    // The list is emptied by hand once the scene has loaded, so the calls below meet indexes 0 and
    // 2 with nothing behind them.
    FindObjectOfType<MissionManager>()->missionsSelected.clear();
    GameStateController::instance()->SwitchState("DailyMissions");
    ASSERT_EQ(top(), "DailyMissions");
    for (const char* p : {"MissionPanel0", "MissionPanel1", "MissionPanel2", "ClaimBigPrizeButton"})
        EXPECT_FALSE(Shown(p)) << p;
    const int coins = Coins();
    screen().ClaimRewardAndCompleteMission(0);
    screen().ShowSkipRVVideo(2);
    screen().RewardPlayerAfterRVSkipMission();
    screen().ClaimDailyBigPrize();
    EXPECT_EQ(Coins(), coins);
    // An empty list must not pass for a day on which all the missions are claimed, or the prize
    // would be given for nothing.
    EXPECT_EQ(Settings::GetInt(MissionManager::kBigPrizeAlreadyClaimed), 0);
}

TEST_F(DailyMissionsScreen, CompletionToastsShowOneAfterTheOther) {
    LoadGame(8, kMixedDay);
    auto* queue = FindObjectOfType<MissionsCompletePopUpQueue>();
    const auto& selected = FindObjectOfType<MissionManager>()->missionsSelected;
    // Joins the words of the toasts now under the queue, in child order. The lookup passes true
    // because a growing or shrinking toast keeps its words inactive, and they must be read then
    // too.
    const auto toasts = [&] {
        std::string out;
        for (Transform* c : queue->transform().children())
            out += c->gameObject()->GetComponentInChildren<Text>(true)->text + ";";
        return out;
    };
    const std::string a = selected[0]->missionText + ";", b = selected[1]->missionText + ";",
                      c = selected[2]->missionText + ";";
    MissionManager::OnMissionCompleted.Raise(selected[0].get());
    MissionManager::OnMissionCompleted.Raise(selected[1].get());
    EXPECT_EQ(toasts(), a);
    RunSeconds(2.4);  // scaled in, held and scaled out: the first is going
    EXPECT_EQ(toasts(), a);
    // Added in the first toast's last half second: the next in line shows at once, and the first
    // toast's end does not start another over it.
    MissionManager::OnMissionCompleted.Raise(selected[2].get());
    // The second toast starts at 2.4 s beside the first. At 3.0 s the first is gone, at 5.9 s the
    // third has replaced the second, and at 8.8 s the queue is empty.
    EXPECT_EQ(toasts(), a + b);
    RunSeconds(0.6);
    EXPECT_EQ(toasts(), b);
    RunSeconds(2.9);
    EXPECT_EQ(toasts(), c);
    RunSeconds(2.9);
    EXPECT_EQ(toasts(), "");
}

// A toast grows from nothing: its words are drawn at the size of the box as it grows, so they
// never wrap at their full size in a narrow box.
TEST_F(DailyMissionsScreen, AToastsWordsGrowWithTheirToast) {
    LoadGame(8, kMixedDay);
    auto* queue = FindObjectOfType<MissionsCompletePopUpQueue>();
    MissionManager::OnMissionCompleted.Raise(FindObjectOfType<MissionManager>()->missionsSelected[0].get());
    ASSERT_EQ(queue->transform().children().size(), 1u);
    Text* words = queue->transform().children()[0]->gameObject()->GetComponentInChildren<Text>(true);
    const RectTransform* box = words->gameObject()->GetComponent<RectTransform>();
    RunSeconds(0.15);
    // The box's size on the canvas over its set size is the toast's scale at this moment. The two
    // bounds make sure that it is caught in mid-growth, where drawn and set font sizes differ.
    const float grown = box->CanvasRect().size().x / box->sizeDelta.x;
    ASSERT_GT(grown, 0.1f);
    ASSERT_LT(grown, 0.9f);
    EXPECT_NEAR(words->DrawnFontSize(), words->fontSize * grown, 0.01f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(words->DrawnFontSize(), words->fontSize);
}

// While a toast grows or shrinks its panel does not cover the screen's title under it: its words
// show only while it stands at its full size.
TEST_F(DailyMissionsScreen, AToastsWordsShowOnlyAtItsFullSize) {
    LoadGame(8, kMixedDay);
    auto* queue = FindObjectOfType<MissionsCompletePopUpQueue>();
    MissionManager::OnMissionCompleted.Raise(FindObjectOfType<MissionManager>()->missionsSelected[0].get());
    ASSERT_EQ(queue->transform().children().size(), 1u);
    SceneObject* words = queue->transform().children()[0]->gameObject()->GetComponentInChildren<Text>(true)->gameObject();
    double now = 0;
    // Times count from the start of the toast, while RunSeconds takes a duration, so the loop runs
    // the differences: 0.15, 0.35, 0.7 and 0.6 s. The toast still exists at the last step, with
    // its words already hidden.
    const std::pair<double, bool> kSteps[] = {{0.15, false}, {0.5, true}, {1.2, true}, {1.8, false}};
    for (const auto& [at, shown] : kSteps) {
        RunSeconds(at - now);
        now = at;
        EXPECT_EQ(words->activeInHierarchy(), shown) << "at " << at << " s";
    }
}

