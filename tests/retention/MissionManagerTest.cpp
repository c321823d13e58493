// The mission manager in a small scene: the gate, the daily draw by the local clock with a scripted
// random stream, counting per kind, completion, saving of progress, and the questions the screens ask.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/RVManager.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/KeysData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "platform/ui/Text.h"
#include "retention/ABtestMissionCHEAT.h"
#include "retention/MissionManager.h"
#include "retention/MissionsData.h"
#include "retention/RenewMission.h"
#include "runner/Player.h"
#include "screens/VictoryState.h"
#include "zoo/AnimalsCage.h"

namespace {

// Integer draws come from a script; a draw the script did not foresee fails the test.
class ScriptedRandom : public RandomSource {
public:
    // Consumed from the front, one entry for each integer draw. Each test builds a new fixture, so
    // the script starts empty and any draw a test did not announce is reported.
    std::deque<int> ints;
    // Counts the integer draws alone, including those made with an empty script, so a test can
    // prove that a refused request drew nothing.
    int draws = 0;
    // The upper bound is exclusive, as the check below enforces: a scripted 5 is accepted for
    // Range(3, 6) but reported for Range(3, 5).
    int Range(int min, int max) override {
        ++draws;
        if (ints.empty()) {
            ADD_FAILURE() << "unexpected draw in " << min << ".." << max;
            return min;
        }
        const int v = ints.front();
        ints.pop_front();
        EXPECT_TRUE(v >= min && v < max) << v << " outside " << min << ".." << max;
        return v;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
};

// Every kind once, in the order of the enumeration, drawable from level 0 unless set otherwise.
class Missions : public AppRun {
protected:
    // Only registers the scene. Build runs at each load, so a test sets sceneFlag, fromLevel or
    // animalsInZoo before calling Load. The four listeners are added once and go on collecting
    // across reloads, which is why some tests look only at the last entry.
    void SetUp() override {
        AppRun::SetUp();
        Random::SetSource(&random);
        world().RegisterScene(0, "Missions", [this] { Build(); });
        MissionManager::OnNewMissionsAvailable.Add([this](bool b) { newMissions.push_back(b); });
        MissionManager::ShouldActivateMissionButton.Add([this](bool b) { button.push_back(b); });
        MissionManager::OnPastilleMissionOn.Add([this](bool b) { badge.push_back(b); });
        // Keeps the kind and not the pointer, because the Mission belongs to a scene that a later
        // Load replaces.
        MissionManager::OnMissionCompleted.Add([this](Mission* m) { completed.push_back(m->missionType); });
    }
    void TearDown() override {
        // The source is a member of this fixture, so it is detached before the fixture is
        // destroyed and the static pointer would dangle.
        Random::SetSource(nullptr);
        AppRun::TearDown();
    }
    void Build() {
        world().CreateObject("Data")->AddComponent<Data>();
        // With the default 0 the gate is closed on the first frame and opens only when the SDK's
        // ready call has set the flag. With 1 the first frame already draws.
        world().CreateObject("AdsManager")->AddComponent<AdsManager>()->ABTestDailyMissions = sceneFlag;
        world().CreateObject("MissionsData")->AddComponent<MissionsData>();
        world().CreateObject("DiamondsData")->AddComponent<DiamondsData>();
        world().CreateObject("KeysData")->AddComponent<KeysData>();
        SceneObject* root = world().CreateObject("MissionManager");
        auto* mm = root->AddComponent<MissionManager>();
        for (int k = 0; k < 12; ++k) {
            auto* m = world().CreateObject("Mission", &root->transform)->AddComponent<Mission>();
            // The position in the list equals the value of the enumeration. at(), mission() and
            // the scripted indices all depend on this order.
            m->missionType = static_cast<MissionType>(k);
            m->numberToIncrementEveryLevel = 1;
            // A cap far above the targets used here, so it has no effect unless a test lowers it.
            m->numberMax = 1000;
            m->startShowingFromLevel = fromLevel[static_cast<size_t>(k)];
            // Target and text are worked out here from the fields above, so it has to follow them,
            // and a test that changes those fields later calls it again.
            m->UpdateMission();
            mm->missions.emplace_back(m);
        }
        const auto at = [mm](MissionType t) { return mm->missions[static_cast<size_t>(t)]; };
        // Nine of the twelve kinds get a named reference. LevelToReach, CharactersCollected and
        // PerfectEnd have none: the first follows the player's level and no event in these tests
        // advances the other two.
        mm->getTiles = at(MissionType::CollectPucks);
        mm->completeLevel = at(MissionType::CompleteLevels);
        mm->watchVideos = at(MissionType::WatchVideos);
        mm->getAnimals = at(MissionType::AnimalToUnlock);
        mm->getDiamonds = at(MissionType::CollectDiamonds);
        mm->completeTimeAttack = at(MissionType::LevelsTimeAttackToComplete);
        mm->completeBonusStage = at(MissionType::LevelsBonusToComplete);
        mm->getKeys = at(MissionType::CollectKeys);
        mm->getTreasures = at(MissionType::TreasureChest);
        // Reads the member when called, so a test can change the number of animals between two
        // loads.
        mm->numberOfAnimalsOnIslands = [this] { return animalsInZoo; };
    }
    // A scene load at `level` and its first frame, then (unless the SDK is held) frames until the
    // SDK's ready listeners have run.
    void Load(int level = 7, bool waitReady = true) {
        // Replaces the whole player file with a new one at this level. The missions file and the
        // Settings are left alone, and that is what lets a second Load act as a later visit on the
        // same day.
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        world().LoadSceneNow(0);
        RunFrames(1);
        if (!waitReady) return;
        ASSERT_TRUE(RunUntil([] { return AdsManager::instance->corvidaReady; }));
        RunFrames(1);
    }
    // The day's missions drawn by index into the drawable ones.
    void Draw(std::vector<int> indices) { random.ints.assign(indices.begin(), indices.end()); }
    // Looked up on each call because every Load builds a new manager; a reference taken before a
    // Load must not be used after it.
    MissionManager& manager() { return *FindObjectOfType<MissionManager>(); }
    Mission& mission(MissionType t) { return *manager().missions[static_cast<size_t>(t)]; }
    std::vector<MissionType> Selected() {
        std::vector<MissionType> out;
        for (const auto& m : manager().missionsSelected) out.push_back(m->missionType);
        return out;
    }
    // Reads the file and not the manager, so a test can tell progress that was saved from progress
    // held in memory.
    MissionsDataInFile Saved() {
        MissionsDataInFile f;
        EXPECT_TRUE(SaveFile<MissionsDataInFile>(MissionsData::savedFileName).TryRead(f));
        return f;
    }
    MissionData SavedOf(const char* key) { return Saved().missionsLevelDictionnary.at(key); }
    // Marks exactly these missions as the day's, by hand.
    void Choose(const std::vector<MissionType>& kinds) {
        // Clears the missions drawn by Load first, otherwise the chosen kinds would be added to
        // them.
        manager().ResetMission();
        for (MissionType t : kinds) {
            // The flag and the list must agree: the flag goes into the file and restores the
            // choice at the next load, while the list is what the manager goes through in the
            // scene.
            mission(t).isSelected = true;
            manager().missionsSelected.emplace_back(&mission(t));
        }
    }

    ScriptedRandom random;
    ServiceDriver services;
    int sceneFlag = 0;
    int animalsInZoo = 0;
    std::vector<int> fromLevel = std::vector<int>(12, 0);
    std::vector<bool> newMissions, button, badge;
    std::vector<MissionType> completed;
};

// In a year of 365 days, 26 December is day 334 + 26 = 360.
constexpr int kDec26 = 360;  // the harness's day of the year

}  // namespace

TEST_F(Missions, TheyWaitForTheFlagAndLevelSeven) {
    struct Case {
        int level, flag;
        bool on;
        const char* log;
    };
    // Holding the ready call keeps the SDK from changing the flag, so each case below decides it
    // alone.
    services.HoldReady();
    Load(1, false);
    // Level 7 itself is enough, and only flag 1 opens the gate: 2 counts as off even at level 40.
    // The drawing case comes last because it leaves a selection and a stored day behind, which the
    // closed cases expect to be absent.
    for (const Case& c : {Case{6, 1, false, "MISSION HAS TO WAIT LEVEL 7"}, Case{7, 0, false, "MISSION OFF"},
                          Case{40, 2, false, "MISSION OFF"}, Case{7, 1, true, "()() "}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " flag " << c.flag);
        Data::instance->variableLevel->value = c.level;
        AdsManager::instance->ABTestDailyMissions = c.flag;
        button.clear();
        log.Clear();
        if (c.on) Draw({0, 1, 2});
        manager().InitMissionsFirstTime();
        // The button event is raised once in either case, with false when the gate is closed.
        EXPECT_EQ(button, std::vector<bool>{c.on});
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(manager().missionsSelected.size(), c.on ? 3u : 0u);
        // A closed gate does not store the day, so a player who reaches level 7 later that day
        // still gets a draw.
        EXPECT_EQ(Settings::GetInt("LastDateMissions"), c.on ? kDec26 : 0);
    }
}

TEST_F(Missions, ANewDayDrawsThreeMissionsAndTheSameDayKeepsThem) {
    animalsInZoo = 5;
    // Four scripted numbers give three missions: 4, 0, then 4 refused as a duplicate, then 2. The
    // log below counts three because the refused number is not reported.
    Draw({4, 0, 4, 2});  // the second 4 is drawn again
    Load();
    EXPECT_EQ(Selected(), (std::vector<MissionType>{MissionType::CollectDiamonds, MissionType::CollectPucks,
                                                    MissionType::WatchVideos}));
    EXPECT_EQ(log.Count("Random Number == "), 3);
    EXPECT_TRUE(log.Contains("MISSIONS Chosen == CollectDiamonds"));
    EXPECT_EQ(Settings::GetInt("LastDateMissions"), kDec26);
    EXPECT_EQ(Settings::GetInt("BigPrizeAlreadyClaimed"), 0);
    EXPECT_EQ(newMissions, std::vector<bool>{true});
    const MissionsDataInFile file = Saved();
    // All twelve kinds are written, with isSelected marking the three of the day.
    EXPECT_EQ(file.missionsLevelDictionnary.size(), 12u);
    EXPECT_EQ(file.numberOfAnimalsOnIslandInData, 5);
    EXPECT_TRUE(file.missionsLevelDictionnary.at("WatchVideos").isSelected);
    EXPECT_FALSE(file.missionsLevelDictionnary.at("CompleteLevels").isSelected);

    // Later that day: the same missions, in the order of the list, and the animals of the morning.
    animalsInZoo = 9;
    Clock::Advance(8 * 3600);
    // No script is set for this load, so any new draw would fail the test.
    Load();
    // Drawn as 4, 0, 2 but restored as 0, 2, 4, because the selection is rebuilt from the saved
    // flags in list order.
    EXPECT_EQ(Selected(), (std::vector<MissionType>{MissionType::CollectPucks, MissionType::WatchVideos,
                                                    MissionType::CollectDiamonds}));
    // The count stored with the draw wins over the 9 animals now in the zoo; it is renewed only
    // with the next draw.
    EXPECT_EQ(manager().numberOfAnimals, 5);
    EXPECT_EQ(newMissions.back(), false);

    // The next day: everything cleared and three drawn again.
    Settings::SetInt("BigPrizeAlreadyClaimed", 1);
    mission(MissionType::CollectPucks).isCompleted = true;
    // Puts the completed flag into the file, so that the cleared entry checked below proves the
    // new day erased it.
    manager().SaveMissions();
    Clock::Advance(24 * 3600);
    Draw({1, 3, 5});
    Load();
    EXPECT_EQ(Selected(), (std::vector<MissionType>{MissionType::CompleteLevels, MissionType::AnimalToUnlock,
                                                    MissionType::CharactersCollected}));
    EXPECT_EQ(SavedOf("CollectPucks"), MissionData(0, 0, false, false, false));
    EXPECT_EQ(Settings::GetInt("BigPrizeAlreadyClaimed"), 0);
    EXPECT_EQ(Settings::GetInt("LastDateMissions"), kDec26 + 1);
    EXPECT_EQ(manager().numberOfAnimals, 9);

    // The day is its number in the year alone: a year later the same number is the same day.
    Clock::SetFixed(Clock::ToTicks(2027, 12, 27, 9, 0, 0));
    Load();
    EXPECT_EQ(Selected().size(), 3u);
    EXPECT_EQ(random.ints.size(), 0u);
    EXPECT_EQ(newMissions.back(), false);

    // The developer's day shift moves "today".
    manager().changedays = true;
    manager().numberOfDays = 1;
    Draw({0, 1, 2});
    manager().InitMissionsFirstTime();
    // The stored day was 361, and a shift of 1 makes today 362.
    EXPECT_EQ(Settings::GetInt("LastDateMissions"), kDec26 + 2);
    // Day 361 plus this shift does not fit in a 32-bit int. The test asks only that three missions
    // are still drawn, not which day is stored.
    manager().numberOfDays = 2147483647;
    Draw({0, 1, 2});
    manager().InitMissionsFirstTime();
    EXPECT_EQ(Selected().size(), 3u);
}

// The SDK's ready call runs the day check a second time in the same scene.
TEST_F(Missions, ASecondDayCheckInTheSceneKeepsTheDrawAndItsBadge) {
    // The first frame passes the gate and draws, which leaves the held ready call to make the
    // second check.
    sceneFlag = 1;
    services.HoldReady();
    // Exactly three numbers, so a second draw on the same day would find the script empty and
    // fail.
    Draw({2, 1, 0});
    Load(7, false);
    ASSERT_EQ(Selected().size(), 3u);
    services.DeliverReady();
    RunFrames(2);
    // Still in drawn order 2, 1, 0. The second check keeps the list in memory, where a restore
    // from the file would have sorted it.
    EXPECT_EQ(Selected(), (std::vector<MissionType>{MissionType::WatchVideos, MissionType::CompleteLevels,
                                                    MissionType::CollectPucks}));
    // In the scene that drew them, the missions are announced as new at both checks; after a
    // reload on the same day the event carries false.
    EXPECT_EQ(newMissions, (std::vector<bool>{true, true}));

    // Past midnight between the two checks: the new draw replaces the old one.
    Clock::Advance(24 * 3600);
    Draw({3, 4, 5});
    manager().InitMissionsFirstTime();
    EXPECT_EQ(Selected(), (std::vector<MissionType>{MissionType::AnimalToUnlock, MissionType::CollectDiamonds,
                                                    MissionType::CharactersCollected}));
}

TEST_F(Missions, FewerThanThreeDrawableMissionsChooseNothingAndLeaveTheDayOpen) {
    // The player is at level 7, so kinds starting at 8 are locked. Opening 0 and 8 leaves two
    // candidates for three places.
    fromLevel.assign(12, 8);
    fromLevel[0] = fromLevel[8] = 7;
    Load();
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(log.Contains("count must be less than or equal to the number of integers within the range."));
    // The day stays unstored, so a later check on the same day can still draw, as the second half
    // does.
    EXPECT_EQ(Settings::GetInt("LastDateMissions"), 0);
    EXPECT_TRUE(newMissions.empty());
    EXPECT_TRUE(badge.empty());
    // The refused draw happens inside the ready call and must not stop the SDK from becoming
    // ready.
    EXPECT_TRUE(AdsManager::instance->corvidaReady);

    // Exactly three drawable: all three, in the drawn order.
    fromLevel[5] = 0;
    // The drawable kinds are now 0, 5 and 8 in list order, so indices 2, 0, 1 pick kinds 8, 0 and
    // 5.
    Draw({2, 0, 1});
    Load();
    EXPECT_EQ(Selected(), (std::vector<MissionType>{MissionType::LevelToReach, MissionType::CollectPucks,
                                                    MissionType::CharactersCollected}));
    EXPECT_EQ(Settings::GetInt("LastDateMissions"), kDec26);
}

TEST_F(Missions, RandomIntegersAreDistinctAndIncludeBothEnds) {
    Draw({5, 3, 5, 4});
    EXPECT_EQ(MissionManager::GetRandomIntegers(3, 3, 5), (std::optional<std::vector<int32_t>>{{5, 3, 4}}));
    // The range 3..5 holds three integers, so four distinct ones are impossible and the request is
    // refused before drawing. The empty range 0..-1 is refused the same way.
    EXPECT_EQ(MissionManager::GetRandomIntegers(4, 3, 5), std::nullopt);
    EXPECT_EQ(MissionManager::GetRandomIntegers(1, 0, -1), std::nullopt);
    // All four draws belong to the first call: 5, 3, the repeated 5 and 4.
    EXPECT_EQ(random.draws, 4);
}

TEST_F(Missions, EachEventCountsOneForItsKindWhateverItCarries) {
    Draw({0, 1, 2});
    Load();
    struct Case {
        const char* name;
        MissionType kind;
        std::function<void()> raise;
    };
    // The amounts differ from 1 on purpose of the check: 5 pucks, 40 diamonds or 3 keys still add
    // one, and so does spending.
    const std::vector<Case> cases = {
        {"a puck", MissionType::CollectPucks, [] { Player::OnPuckCollectedDuringGame.Raise(5); }},
        {"a video", MissionType::WatchVideos, [] { RVManager::OnRVWatched.Raise(); }},
        {"diamonds won", MissionType::CollectDiamonds, [] { DiamondsData::instance->AddDiamonds(40); }},
        {"diamonds spent", MissionType::CollectDiamonds,
         [] { DiamondsData::instance->BuySomethingWithDiamond(1); }},
        {"a level", MissionType::CompleteLevels, [] { VictoryState::OnLevelCompleted.Raise(); }},
        {"a chest", MissionType::TreasureChest,
         [] { VictoryState::OnGettingTreasureChestCompleted.Raise(); }},
        {"a bonus stage", MissionType::LevelsBonusToComplete,
         [] { VictoryState::OnBonusLevelCompleted.Raise(); }},
        {"a time attack", MissionType::LevelsTimeAttackToComplete,
         [] { VictoryState::OnTimeAttackLevelCompleted.Raise(); }},
        {"a cage", MissionType::AnimalToUnlock, [] { AnimalsCage::OnCageOpen.Raise(); }},
        {"keys won", MissionType::CollectKeys, [] { KeysData::instance->AddKeys(3); }},
        {"a key spent", MissionType::CollectKeys, [] { KeysData::instance->AddKeys(-1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting every counter at zero shows that the other kinds stay untouched. Kinds outside
        // the day's three count in memory as well, so the draw does not matter here.
        for (auto& m : manager().missions) m->currentMissionVariable = 0;
        c.raise();
        for (auto& m : manager().missions) {
            if (m->missionType == MissionType::LevelToReach) continue;  // follows the level instead
            EXPECT_EQ(m->currentMissionVariable, m->missionType == c.kind ? 1 : 0)
                << MissionTypeName(m->missionType);
        }
    }
}

TEST_F(Missions, AMissionCompletesOnceWhenItsCounterReachesItsTarget) {
    Draw({0, 1, 2});
    Load(12);
    Mission& pucks = mission(MissionType::CollectPucks);
    pucks.initial_numberOfPuckToCollect = 3;
    // At mission level 0 the target is the initial number, 3, once it has been worked out again.
    pucks.UpdateMission();
    Mission& keys = mission(MissionType::CollectKeys);
    keys.numberMax = 0;  // target 0
    keys.UpdateMission();
    Mission& reach = mission(MissionType::LevelToReach);  // Reach Level 10
    Choose({MissionType::CollectPucks, MissionType::CollectKeys, MissionType::LevelToReach,
            MissionType::CharactersCollected, MissionType::PerfectEnd});

    // Target 0 and a level already reached are met by the first counted event of any kind.
    Player::OnPuckCollectedDuringGame.Raise(1);
    // Each counted event checks all selected missions and not only its own kind, so one puck
    // completes the keys (0 of 0) and the level (12 of 10), in list order.
    EXPECT_EQ(completed, (std::vector<MissionType>{MissionType::CollectKeys, MissionType::LevelToReach}));
    EXPECT_EQ(reach.currentMissionVariable, 12);
    EXPECT_TRUE(SavedOf("LevelToReach").isCompleted);
    Player::OnPuckCollectedDuringGame.Raise(1);
    EXPECT_FALSE(pucks.isCompleted);
    // Two of three pucks: the file was written by the earlier completions, but this mission is
    // still open in it.
    EXPECT_FALSE(SavedOf("CollectPucks").isCompleted);
    Player::OnPuckCollectedDuringGame.Raise(1);
    EXPECT_TRUE(pucks.isCompleted);
    EXPECT_TRUE(log.Contains("OnMissionCompleted == Pick up 3 Tiles"));
    // The values are mission level 0, counter 3, completed and selected. Completing a mission
    // writes the file at once, without waiting for the scene to end.
    EXPECT_EQ(SavedOf("CollectPucks"), MissionData(0, 3, true, true, false));
    Player::OnPuckCollectedDuringGame.Raise(1);
    VictoryState::OnLevelCompleted.Raise();
    // Skins and perfect ends are only completed by the skip video.
    EXPECT_EQ(completed.size(), 3u);
    EXPECT_FALSE(mission(MissionType::CharactersCollected).isCompleted);
    EXPECT_FALSE(mission(MissionType::PerfectEnd).isCompleted);
}

TEST_F(Missions, ProgressSurvivesEveryReloadOfTheScene) {
    Draw({0, 1, 2});
    Load();
    Player::OnPuckCollectedDuringGame.Raise(1);
    Player::OnPuckCollectedDuringGame.Raise(1);
    EXPECT_EQ(SavedOf("CollectPucks").currentMissionVariable, 0);  // kept in memory until a save
    // Restarting the scene is one of the points where the counters in memory are written.
    GameManager::OnRestartScene.Raise();
    EXPECT_EQ(SavedOf("CollectPucks").currentMissionVariable, 2);
    // A reload that does not pass through OnRestartScene (a new puck, a change of mode).
    VictoryState::OnLevelCompleted.Raise();
    Load();
    // The pucks come from the save at the restart. The level was counted after it, so its 1 can
    // only survive if leaving the scene saves too.
    EXPECT_EQ(mission(MissionType::CollectPucks).currentMissionVariable, 2);
    EXPECT_EQ(mission(MissionType::CompleteLevels).currentMissionVariable, 1);
    // A kind that is not among the day's missions is not saved.
    VictoryState::OnTimeAttackLevelCompleted.Raise();
    Load();
    EXPECT_EQ(mission(MissionType::LevelsTimeAttackToComplete).currentMissionVariable, 0);
}

TEST_F(Missions, TheScreensAskWhatIsLeftToClaim) {
    Draw({0, 1, 2});
    Load();
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> missions;  // completed, claimed
        int bigPrize;
        bool allComplete, allClaimed, completedNotClaimed, somethingToClaim;
    };
    // Something is to be claimed when a completed mission is unclaimed, or when all are claimed
    // and the big prize is not. An empty list meets both "all" questions, so with the prize
    // untaken it also answers true.
    const std::vector<Case> cases = {
        {"none yet", {{false, false}, {false, false}, {false, false}}, 0, false, false, false, false},
        {"one to claim", {{true, false}, {false, false}, {false, false}}, 0, false, false, true, true},
        {"one claimed", {{true, true}, {false, false}, {false, false}}, 0, false, false, false, false},
        {"big prize to take", {{true, true}, {true, true}, {true, true}}, 0, true, true, false, true},
        {"big prize taken", {{true, true}, {true, true}, {true, true}}, 1, true, true, false, false},
        {"no missions", {}, 0, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose({});
        for (size_t i = 0; i < c.missions.size(); ++i) {
            Mission& m = mission(static_cast<MissionType>(i));
            m.isSelected = true;
            // Assigns both flags from the pair in the order completed, claimed.
            std::tie(m.isCompleted, m.alreadyClaimed) = c.missions[i];
            manager().missionsSelected.emplace_back(&m);
        }
        Settings::SetInt("BigPrizeAlreadyClaimed", c.bigPrize);
        EXPECT_EQ(manager().IsAllMissionComplete(), c.allComplete);
        EXPECT_EQ(manager().IsAllMissionClaimed(), c.allClaimed);
        EXPECT_EQ(manager().IsThereAMissionCompletedNotClaimed(), c.completedNotClaimed);
        EXPECT_EQ(manager().IsSomethingToClaim(), c.somethingToClaim);
        badge.clear();
        manager().ActivatePastilleMissionIfAnyMissionNotClaimed();
        // The badge event is raised once even when nothing is left, with false, so that the badge
        // can be switched off.
        EXPECT_EQ(badge, std::vector<bool>{c.somethingToClaim});
    }
    AdsManager::instance->ABTestDailyMissions = 0;
    badge.clear();
    manager().ActivatePastilleMissionIfAnyMissionNotClaimed();
    // With the flag off no event is raised at all, not even false, although the last case still
    // had something to claim.
    EXPECT_TRUE(badge.empty());
}

TEST_F(Missions, TheDeveloperPanelRenewsAndStepsTheMissions) {
    Draw({0, 1, 2});
    Load();
    auto* panel = world().CreateObject("RenewMission")->AddComponent<RenewMission>();
    panel->levelMissionsText = world().CreateObject("Text")->AddComponent<Text>();
    // The panel is created after the scene has loaded and needs a frame to find the manager.
    RunFrames(1);
    ASSERT_TRUE(panel->missionManager);
    // Pucks are not in the next draw, so the zero saved below shows that renewing clears every
    // kind and not just the chosen ones.
    mission(MissionType::CollectPucks).currentMissionVariable = 9;
    Draw({3, 4, 5});
    // Draws again although the clock has not moved, so the stored day does not hold it back.
    panel->RenewMissionsButton();
    EXPECT_EQ(Selected(), (std::vector<MissionType>{MissionType::AnimalToUnlock, MissionType::CollectDiamonds,
                                                    MissionType::CharactersCollected}));
    EXPECT_EQ(SavedOf("CollectPucks"), MissionData(0, 0, false, false, false));
    EXPECT_TRUE(SavedOf("CollectDiamonds").isSelected);

    for (int i = 0; i < 20; ++i) panel->UpMissions();
    EXPECT_EQ(mission(MissionType::CollectDiamonds).missionLevel, 20);
    EXPECT_EQ(SavedOf("CollectDiamonds").levelMission, 20);
    EXPECT_EQ(mission(MissionType::CollectDiamonds).missionText, "Get 250 Diamonds");  // 30 + 20 + 200
    // Level 20 is the last one: the twenty-first step wraps to 0, and text and file go back to
    // their starting values.
    panel->UpMissions();
    EXPECT_EQ(panel->levelMissionsText->text, "0");
    EXPECT_EQ(mission(MissionType::CollectDiamonds).missionText, "Get 30 Diamonds");
    EXPECT_EQ(SavedOf("CollectDiamonds"), MissionData(0, 0, false, true, false));

    auto* toggle = world().CreateObject("ABtest")->AddComponent<ABtestMissionCHEAT>();
    toggle->textAbTest = world().CreateObject("Text")->AddComponent<Text>();
    // The ready call left the flag at 1, so the first toggle switches it off and the second on
    // again.
    toggle->ToggleAbTestOnOff();
    EXPECT_EQ(AdsManager::instance->ABTestDailyMissions, 0);
    EXPECT_EQ(toggle->textAbTest->text, "0");
    toggle->ToggleAbTestOnOff();
    EXPECT_EQ(AdsManager::instance->ABTestDailyMissions, 1);
}
