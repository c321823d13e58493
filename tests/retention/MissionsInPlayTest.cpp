// The missions in the game scene: drawn once the player reaches level 7, counted while a level is
// played through the game's own road, and kept across the reload that ends it.
#include <gtest/gtest.h>

#include <vector>

#include "content/Content.h"
#include "content/LevelSearch.h"
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/LevelPlay.h"
#include "harness/InputDriver.h"
#include "harness/UiDriver.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Settings.h"
#include "retention/MissionManager.h"
#include "retention/MissionsData.h"
#include "runner/Player.h"
#include "screens/PanelProtectionLag.h"

namespace {

// Loads the registered game scene in place of a hand-built one. The random stream is not scripted,
// so a test either checks what holds for any draw or writes the day's missions to the files before
// loading.
class MissionsInPlay : public LevelPlayRun {
protected:
    void LoadGame(int level) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        // The level has to be in the file before the scene loads, since the mission gate depends
        // on it.
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    }
    bool CoverUp() { return world().Find("CanvasCover/PanelProtectionLag") != nullptr; }
    // Polled while scenes are being replaced, when there may be no controller or no state; both
    // give an empty name, so the wait simply goes on.
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    MissionManager& manager() { return *FindObjectOfType<MissionManager>(); }
    MissionsDataInFile Saved() {
        MissionsDataInFile f;
        EXPECT_TRUE(SaveFile<MissionsDataInFile>(MissionsData::savedFileName).TryRead(f));
        return f;
    }
};

}  // namespace

TEST_F(MissionsInPlay, BelowLevelSevenNothingIsDrawnAndAtSevenThreePlayableMissionsAre) {
    LoadGame(6);
    EXPECT_TRUE(manager().missionsSelected.empty());
    // The missions file can be read even though nothing was drawn; it just holds no entries.
    EXPECT_TRUE(Saved().missionsLevelDictionnary.empty());
    EXPECT_EQ(Settings::GetInt("LastDateMissions"), 0);

    // Ends the first run of the world; the files and Settings it wrote stay, as in a second visit
    // at a higher level.
    world().Reset();
    LoadGame(7);
    ASSERT_EQ(manager().missionsSelected.size(), 3u);
    for (const auto& m : manager().missionsSelected) {
        EXPECT_LE(m->startShowingFromLevel, 7) << MissionTypeName(m->missionType);
        // A target of zero would be met by the first counted event of any kind.
        EXPECT_GT(m->numberOfItemsToCollect, 0) << MissionTypeName(m->missionType);
    }
    EXPECT_EQ(Saved().missionsLevelDictionnary.size(), 12u);
    EXPECT_NE(Settings::GetInt("LastDateMissions"), 0);
}

TEST_F(MissionsInPlay, ALevelPlayedThroughTheRoadCountsItsPucksAndItsWin) {
    const std::vector<Direction> swipes = Solve(7);
    ASSERT_FALSE(swipes.empty());
    // Today's missions, chosen earlier in the day.
    MissionsDataInFile today;
    // Starts at 4 pucks, so the final value shows that play adds to the saved progress and does
    // not restart it.
    today.missionsLevelDictionnary["CollectPucks"] = MissionData(0, 4, false, true, false);
    today.missionsLevelDictionnary["CompleteLevels"] = MissionData(0, 0, false, true, false);
    today.missionsLevelDictionnary["LevelToReach"] = MissionData(0, 0, false, true, false);
    ASSERT_TRUE(SaveFile<MissionsDataInFile>(MissionsData::savedFileName).Save(today));
    // Matches the harness's day of the year. With any other number the load would clear the three
    // entries and draw new missions.
    Settings::SetInt("LastDateMissions", 360);
    LoadGame(7);
    ASSERT_EQ(manager().missionsSelected.size(), 3u);

    int pucks = 0;
    // An independent count of the events, one for each whatever the amount, which is how the
    // mission counts them.
    Player::OnPuckCollectedDuringGame.Add([&](int) { ++pucks; });
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Play(swipes);
    const char* noThanks = "CanvasGame/AddExtraPuckEndOffer/NoThanks";
    // The level may end in a win at once or stop at the extra puck offer, which has to be declined
    // first.
    ASSERT_TRUE(RunUntil([&] { return top() == "Victory" || world().Find(noThanks); }, 1200));
    if (top() != "Victory") {
        // The button can exist before it accepts a click, so the click is repeated until it
        // succeeds.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ClickByPath(noThanks)); }, 120));
    }
    ASSERT_TRUE(
        RunUntil([&] { return world().Find("CanvasVictory/PanelGeneral/TapToContinue") != nullptr; }, 1200));
    // Taken before the first tap, so the wait below notices the reload whenever it comes.
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(RunUntil([&] { return ClickByPath("CanvasVictory/PanelGeneral/TapToContinue"); }, 120));
    // Level 7 shows the day's missions before the next level.
    ASSERT_TRUE(RunUntil([&] { return top() == "DailyMissions"; }, 600));
    ASSERT_TRUE(ClickByPath("CanvasDailyMissions/Panel/TapToContinue"));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads && !CoverUp(); }, 1200));
    // Without this, a level with no pucks would pass the sums below with 4 + 0.
    EXPECT_GT(pucks, 0);

    const MissionsDataInFile saved = Saved();
    EXPECT_EQ(saved.missionsLevelDictionnary.at("CollectPucks").currentMissionVariable, 4 + pucks);
    EXPECT_EQ(saved.missionsLevelDictionnary.at("CompleteLevels").currentMissionVariable, 1);
    // Holds the level that was played, although the player's current level is 8 by the end of the
    // test.
    EXPECT_EQ(saved.missionsLevelDictionnary.at("LevelToReach").currentMissionVariable, 7);
    Mission* pucksMission = nullptr;
    // Searched in the manager of the new scene, which shows that the saved counter was read back
    // after the reload.
    for (const auto& m : manager().missionsSelected)
        if (m->missionType == MissionType::CollectPucks) pucksMission = m.get();
    ASSERT_NE(pucksMission, nullptr);
    EXPECT_EQ(pucksMission->currentMissionVariable, 4 + pucks);
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 8);
}
