// A run in the game scene pays what it earns: the score on the run screen, the victory's coins and
// the high score, and the keys carried on pucks, each into its save. Played by real swipes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "flow/KeysDataInFile.h"
#include "flow/PlayerData.h"
#include "harness/GameSceneRun.h"
#include "harness/LevelPlay.h"
#include "harness/UiDriver.h"
#include "platform/assets/SharedVariables.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"

namespace {

class RunPays : public GameSceneRun {
protected:
    // Plays on to the victory screen, declining the extra pucks if they are offered.
    void FinishToVictory() {
        const char* noThanks = "CanvasGame/AddExtraPuckEndOffer/NoThanks";
        ASSERT_TRUE(RunUntil([&] { return top() == "Victory" || world().Find(noThanks); }, 1200));
        if (top() != "Victory") {
            ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ClickByPath(noThanks)); }, 120));
        }
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasVictory/PanelGeneral/TapToContinue") != nullptr; }, 1200));
    }
};

}  // namespace

TEST_F(RunPays, EachPuckScoresOnTheRunScreenAndTheVictoryPaysCoinsAndTheHighScore) {
    const std::vector<Direction> swipes = Solve(5);
    ASSERT_FALSE(swipes.empty());
    LoadGame(5);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Player* player = FindObjectOfType<Player>();
    int collected = 0;
    Player::OnPuckCollectedDuringGame.Add([&](int n) { collected += n; });

    Play({swipes.front()});
    ASSERT_GT(collected, 0);
    EXPECT_EQ(TextAt("CanvasGame/ScoreText"), std::to_string(collected));
    Play(std::vector<Direction>(swipes.begin() + 1, swipes.end()));
    FinishToVictory();

    // The final line's holes score too, then the room's multiplier scales the whole.
    const int score = SharedInt::Get("scoreLevelVariable").value;
    EXPECT_GT(player->multiplicatorVictory, 0.99f);
    EXPECT_GE(score, collected);
    EXPECT_EQ(SharedInt::Get("highScoreVariable").value, score);
    EXPECT_EQ(SharedInt::Get("variableMoneyLevel").value, player->count() - 1 + score / 10);
    PlayerData saved;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").TryRead(saved));
    EXPECT_EQ(saved.highScore, score);
}

// The level checker's figures for a level's best end are what the game pays for it: played in the
// game scene by real swipes, the perfect end it found pays its coins (the multiplied score's tenth
// and a coin for each puck turned in) and fills every hole of the line.
TEST_F(RunPays, TheCheckersBestEndPaysInTheGameWhatTheCheckerSays) {
    const LevelCheck best = Best(3, 300);
    ASSERT_TRUE(best.bestPerfect) << LevelSearch::Text(best.bestPath);
    EXPECT_EQ(best.best.holesFilled, best.best.holes);
    EXPECT_GT(best.best.perfectPucks, 0);
    LoadGame(3);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Player* player = FindObjectOfType<Player>();
    Play(best.bestPath);
    FinishToVictory();
    EXPECT_TRUE(player->madeAPerfect);
    EXPECT_FLOAT_EQ(player->multiplicatorVictory, best.best.multiplier);
    EXPECT_EQ(player->numberOfPucksInHolesLastLine, best.best.holesFilled);
    EXPECT_EQ(SharedInt::Get("variableMoneyLevel").value, best.best.Coins());
}

// The first animal level puts the first key ever on the last puck of its second pattern, which its
// shortest play sweeps up.
TEST_F(RunPays, AKeyCarriedOnAPuckGoesIntoTheKeyWalletAndItsSave) {
    const std::vector<Direction> swipes = Solve(4, LevelKind::Animal);
    ASSERT_FALSE(swipes.empty());
    LoadGame(4);
    ASSERT_EQ(KeysData::instance->numberOfKeys, 0);
    int keys = 0;
    Player::OnAddOneKeyDuringPlay.Add([&] { ++keys; });
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Play(swipes);
    ASSERT_EQ(keys, 1);
    EXPECT_EQ(KeysData::instance->numberOfKeys, 1);
    KeysDataInFile keyFile;
    ASSERT_TRUE(SaveFile<KeysDataInFile>(KeysData::savedFileName).TryRead(keyFile));
    EXPECT_EQ(keyFile.numberOfKeys, 1);
}
