// The time-attack countdown on the level road, and the saved time-attack level.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "flow/RoadScene.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"
#include "platform/ui/Text.h"
#include "runner/LevelBuilder.h"
#include "runner/TimeAttackCheat.h"
#include "runner/TimeAttackData.h"
#include "runner/TimeAttackManager.h"
#include "runner/TimeAttackPopUpState.h"
#include "runner/TimeAttackSerializable.h"
#include "screens/Timer_UI.h"

namespace {

// The road scene (recording states, the SDK simulated) with a countdown in time-attack mode.
class Countdown : public RoadScene {
protected:
    void SetUp() override {
        RoadScene::SetUp();
        extra = [this](std::vector<AState*>&) {
            ta = world().CreateObject("TimeAttackManager")->AddComponent<TimeAttackManager>();
            ta->secondToAdd_Time = 10;
            ta->secondToAdd_Fall = 5;
            SceneObject* hud = world().CreateObject("TimerText");
            hud->AddComponent<Timer_UI>()->timerText = hud->AddComponent<Text>();
            hudText = hud->GetComponent<Text>();
        };
        world().LoadSceneNow(0);
        WaitReady();
        Data::instance->isTimeAttackMode = true;
        TimeAttackManager::OnTimerUp.Add([this] { ++timeUps; }, this);
        TimeAttackManager::OnTimerUpdate.Add([this](float s) { updates.push_back(s); }, this);
    }
    // The level build hands over its seconds, as in a time-attack level.
    void LevelSeconds(float s) { LevelBuilder::OnSettingTimer.Raise(s); }
    int FramesUntilDefeat(int limit) {
        for (int i = 1; i <= limit; ++i) {
            RunFrames(1);
            if (top() == StateNames::Defeat) return i;
        }
        return -1;
    }
    int SdkFailures() const {
        int n = 0;
        for (const auto& c : services.sdk().levelCalls) n += c.kind == SimPublisherSdk::LevelKind::Failed;
        return n;
    }
    Ref<TimeAttackManager> ta;
    Ref<Text> hudText;
    int timeUps = 0;
    std::vector<float> updates;
};

TEST_F(Countdown, TheLevelsSecondsWaitForTheFirstSwipeAndOnlyTimeAttackCounts) {
    for (const bool timeAttack : {true, false}) {
        SCOPED_TRACE(timeAttack ? "time attack" : "normal level");
        world().LoadSceneNow(0);
        WaitReady();
        Data::instance->isTimeAttackMode = timeAttack;
        LevelSeconds(27);
        EXPECT_FLOAT_EQ(ta->GetTimer(), 27);
        EXPECT_EQ(hudText->text, "27.00");
        RunSeconds(2);
        EXPECT_FLOAT_EQ(ta->GetTimer(), 27);  // the home screen does not count
        gm().StartGameWithSwipe();
        RunFrames(60);
        if (timeAttack) {
            EXPECT_NEAR(ta->GetTimer(), 26, 1e-3);
            EXPECT_EQ(hudText->text, "26.00");
        } else {
            EXPECT_FLOAT_EQ(ta->GetTimer(), 27);
        }
    }
}

TEST_F(Countdown, RunningOutOpensTheDefeatAtOnceWithoutTheSdkAndLeavesZero) {
    LevelSeconds(27);
    gm().StartGameWithSwipe();
    EXPECT_EQ(top(), StateNames::Game);
    // 27 s of 1/60 s frames: the frame that takes the count to zero or below is the 1621st.
    EXPECT_EQ(FramesUntilDefeat(2000), 1621);
    EXPECT_EQ(timeUps, 1);
    EXPECT_TRUE(ta->timerIsOver);
    EXPECT_EQ(ta->GetTimer(), 0.0f);
    EXPECT_EQ(hudText->text, "TIME'S UP");
    EXPECT_EQ(SdkFailures(), 0);
    RunSeconds(1);
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), StateNames::Defeat), 1);
}

TEST_F(Countdown, AStopHoldsTheClockEvenOnTheFrameTheTimeRunsOut) {
    // Stopped mid-run (victory, final line): the seconds left stay as they are.
    LevelSeconds(20);
    gm().StartGameWithSwipe();
    RunSeconds(1);
    ta->StopTimer();
    RunFrames(1);
    const float left = ta->GetTimer();
    RunSeconds(30);
    EXPECT_FLOAT_EQ(ta->GetTimer(), left);
    EXPECT_GT(left, 18.0f);

    // Stopped on the frame whose time takes the count below zero: no time-out.
    ta->SetTimer(0.01f);
    ta->StartTimer();
    ta->StopTimer();
    RunSeconds(1);
    EXPECT_EQ(timeUps, 0);
    EXPECT_FALSE(ta->timerIsOver);
    EXPECT_EQ(top(), StateNames::Game);
}

TEST_F(Countdown, RevivesAddTheirSecondsToWhatWasLeftAndTheCountGoesOn) {
    LevelSeconds(3);
    gm().StartGameWithSwipe();
    ASSERT_GT(FramesUntilDefeat(400), 0);
    ta->StopTimer();  // as the defeat screen does on entry
    ta->AddSecondToTimerWhenLoseBecauseOfTime();
    EXPECT_FLOAT_EQ(ta->GetTimer(), 10);
    EXPECT_EQ(updates.back(), 10.0f);
    ta->StartTimer();
    EXPECT_FALSE(ta->timerIsOver);
    RunSeconds(1);
    EXPECT_NEAR(ta->GetTimer(), 9, 0.02);

    // After a fall the seconds left come back with the bonus.
    ta->StopTimer();
    RunFrames(1);
    const float left = ta->GetTimer();
    ta->AddSecondToTimerWhenFall();
    EXPECT_FLOAT_EQ(ta->GetTimer(), left + 5);
}

// A start right after a stop, in one frame, must not leave two counts running at double speed.
TEST_F(Countdown, ARestartInTheFrameOfAStopCountsOnce) {
    LevelSeconds(20);
    gm().StartGameWithSwipe();
    RunFrames(1);
    ta->StopTimer();
    ta->StartTimer();
    const float before = ta->GetTimer();
    RunFrames(60);
    EXPECT_NEAR(before - ta->GetTimer(), 1.0f, 1e-3);
}

// ---- the saved time-attack level ------------------------------------------------------------

class TimeAttackSave : public AppRun {
protected:
    TimeAttackData* Wake() { return world().CreateObject("TimeAttackData")->AddComponent<TimeAttackData>(); }
    static int LevelInFile() {
        TimeAttackSerializable r{-1};
        SaveFile<TimeAttackSerializable>(TimeAttackData::fileName).TryRead(r);
        return r.currentLevel;
    }
    static std::string Path() { return DataDir::File(TimeAttackData::fileName); }
};

TEST_F(TimeAttackSave, ANewInstallStartsAtLevelOneAndAWonLevelSurvivesTheNextLaunch) {
    TimeAttackData* data = Wake();
    EXPECT_TRUE(log.Contains("CREATE SAVE FILE TIME ATTACK DATA"));
    EXPECT_TRUE(log.Contains("Time Attack Data does exist " + DataDir::path() + "/timeAttackData.dat"));
    EXPECT_EQ(data->GetCurrentLevel(), 1);
    EXPECT_EQ(LevelInFile(), 1);

    // The level road raises the shared level and saves; the next launch reads it back.
    SharedInt::Get("variableTimeAttackLevel").value += 1;
    data->SaveData();
    EXPECT_EQ(LevelInFile(), 2);
    world().Reset();
    log.Clear();
    EXPECT_EQ(Wake()->GetCurrentLevel(), 2);
    EXPECT_FALSE(log.Contains("CREATE SAVE FILE TIME ATTACK DATA"));
    // Every copy loads, only the first stays the instance.
    TimeAttackData* second = Wake();
    EXPECT_NE(TimeAttackData::instance.get(), second);
}

TEST_F(TimeAttackSave, TheLevelStaysWithinTheLevelsThatExist) {
    const struct {
        int level, add, expected;
    } cases[] = {{3, -5, 1}, {3, 40, 30}, {3, 2, 5}, {30, INT_MAX, 30}, {2, INT_MIN, 1}};
    TimeAttackData* data = Wake();
    TimeAttackCheat* cheat = world().CreateObject("Cheat")->AddComponent<TimeAttackCheat>();
    int told = 0;
    TimeAttackCheat::OnChangingTimeAttackLevelCheatCode.Add([&told] { ++told; });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " + " + std::to_string(c.add));
        data->currentTimeAttackLevel->value = c.level;
        data->AddToTimeAttackLevel(c.add);
        EXPECT_EQ(data->GetCurrentLevel(), c.expected);
        EXPECT_EQ(LevelInFile(), c.expected);
        data->currentTimeAttackLevel->value = c.level;
        cheat->AddToTimeAttackLevel(c.add);
        EXPECT_EQ(LevelInFile(), c.expected);
    }
    EXPECT_EQ(told, static_cast<int>(std::size(cases)));
    // Winning level 30 goes on to 31: the level road adds one and saves, with no top.
    data->currentTimeAttackLevel->value = 31;
    data->SaveData();
    EXPECT_EQ(data->GetCurrentLevel(), 31);
    EXPECT_EQ(LevelInFile(), 31);
}

TEST_F(TimeAttackSave, ADamagedFileIsKeptAsideAndAnOutOfRangeLevelIsNotWrittenOver) {
    // Bytes that are no save record: kept aside for a person to look at, the game goes on at level 1.
    const std::string junk = "not a save file";
    ASSERT_TRUE(atomic_file::Write(Path(), junk));
    EXPECT_EQ(Wake()->GetCurrentLevel(), 1);
    EXPECT_TRUE(atomic_file::Read(Path() + ".corrupt"));
    EXPECT_EQ(LevelInFile(), 1);

    // A well-formed record naming a level below 1: level 1 is played, and the file is left as it is
    // until the next save. Levels past 30 are real (the pattern list wraps).
    for (const auto& [inFile, played] : {std::pair{0, 1}, {-7, 1}, {1000, 1000}}) {
        SCOPED_TRACE(inFile);
        world().Reset();
        ASSERT_TRUE(SaveFile<TimeAttackSerializable>(TimeAttackData::fileName).Save({inFile}));
        log.Clear();
        EXPECT_EQ(Wake()->GetCurrentLevel(), played);
        EXPECT_EQ(LevelInFile(), inFile);
        EXPECT_EQ(log.Count("out of range"), inFile < 1 ? 1 : 0);
    }
}

// ---- the entry screen -----------------------------------------------------------------------

class TimeAttackPopUp : public RoadScene {
protected:
    void SetUp() override {
        RoadScene::SetUp();
        extra = [this](std::vector<AState*>& states) {
            world().CreateObject("TimeAttackData")->AddComponent<TimeAttackData>();
            auto* ta = world().CreateObject("TimeAttackManager")->AddComponent<TimeAttackManager>();
            ta->numberOfTimeAttackLevel = 30;
            popUp = world().CreateObject("TimeAttackPopUp")->AddComponent<TimeAttackPopUpState>();
            popUp->attackManager = ta;
            popUp->popUpCanvas = world().CreateObject("PopUpCanvas");
            popUp->popUpCanvas->SetActive(false);
            popUp->progressionTALevel = world().CreateObject("Progression")->AddComponent<Text>();
            states.push_back(popUp.get());
        };
        world().LoadSceneNow(0);
        WaitReady();
    }
    Ref<TimeAttackPopUpState> popUp;
};

TEST_F(TimeAttackPopUp, ShowsTheLevelOverTheLevelsAndItsButtonReloadsIntoTheMode) {
    gm().TimeAttackOrNormalMode();
    EXPECT_EQ(top(), StateNames::TimeAttackPopUp);
    EXPECT_TRUE(popUp->popUpCanvas->activeSelf());
    EXPECT_EQ(popUp->progressionTALevel->text, "1/30");
    const int loads = world().sceneLoadCount();
    popUp->GoToTimeAttackChallenge();
    RunFrames(1);
    EXPECT_TRUE(Data::instance->isTimeAttackMode);
    EXPECT_EQ(world().sceneLoadCount(), loads + 1);

    TimeAttackData::instance->AddToTimeAttackLevel(3);
    GameStateController::instance()->SwitchState(StateNames::TimeAttackPopUp);
    EXPECT_EQ(popUp->progressionTALevel->text, "4/30");
    GameStateController::instance()->SwitchState(StateNames::Menu);
    EXPECT_FALSE(popUp->popUpCanvas->activeSelf());
}

}  // namespace
