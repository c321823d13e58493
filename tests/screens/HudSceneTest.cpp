// The HUD texts as the game scene binds them: the saved level and the run's score on the home,
// run, victory and defeat screens, in the words of each edition.
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/LevelManager.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/InputDriver.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Text.h"
#include "runner/EndOfRun.h"
#include "runner/Player.h"
#include "screens/PanelProtectionLag.h"

namespace {

class HudScene : public AppRun {
protected:
    // The game scene with a player save at `level`, waited on until the cover lifts.
    void Load(int level, bool chinese) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        d.highScore = 480;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::SetChineseEdition(chinese);
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    }
    void StartRun() {
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        InputDriver::Swipe(SwipeDirection::Up);
        RunFrames(2);
        ASSERT_EQ(top(), "Game");
    }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    // The text of a shown object; "(hidden)" when it or a parent is hidden.
    std::string Shown(const char* path) {
        SceneObject* o = world().Find(path);
        if (!o) return "(hidden)";
        Text* t = o->GetComponent<Text>();
        return t ? t->text : "(no text)";
    }
    ServiceDriver services;
};

TEST_F(HudScene, TheHomeAndRunScreensShowTheSavedLevelAndTheRunsScore) {
    Load(7, false);
    EXPECT_EQ(Shown("CanvasMenu/LevelText"), "LEVEL 7");
    EXPECT_EQ(Shown("CanvasMenu/PlayButton/Text"), "PLAY");
    StartRun();
    EXPECT_EQ(Shown("CanvasGame/LevelText"), "LEVEL 7");
    // The first swipe has already scored the pucks it picked up.
    const int picked = SharedInt::Get("scoreLevelVariable").value;
    EXPECT_EQ(Shown("CanvasGame/ScoreText"), std::to_string(picked));
    EXPECT_EQ(Shown("CanvasGame/BonusLevelText"), "(hidden)");
    FindObjectOfType<LevelManager>()->AddPointToScore(25);
    EXPECT_EQ(Shown("CanvasGame/ScoreText"), std::to_string(picked + 25));
    EXPECT_EQ(SharedInt::Get("highScoreVariable").value, 480);
}

// The run canvas lays itself out at the scene's first frame, before the first swipe lays out the
// run's mode: a time-attack run keeps the level and score hidden.
TEST_F(HudScene, TheRunScreenShowsTheTextsOfTheRunsKind) {
    struct Case {
        const char* kind;
        bool bonus, timeAttack;
        bool level, score, bonusTitle, coins;
    };
    for (const Case& c : {Case{"normal", false, false, true, true, false, false},
                          Case{"bonus", true, false, false, false, true, true},
                          Case{"time attack", false, true, false, false, false, false}}) {
        SCOPED_TRACE(c.kind);
        Load(5, false);
        Data::instance->isBonusLevel = c.bonus;
        Data::instance->isTimeAttackMode = c.timeAttack;
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
        StartRun();
        RunFrames(2);
        EXPECT_EQ(Shown("CanvasGame/LevelText") != "(hidden)", c.level);
        EXPECT_EQ(Shown("CanvasGame/ScoreText") != "(hidden)", c.score);
        EXPECT_EQ(Shown("CanvasGame/BonusLevelText") != "(hidden)", c.bonusTitle);
        EXPECT_EQ(Shown("CanvasGame/MoneyLevel") != "(hidden)", c.coins);
        if (c.level) {
            EXPECT_EQ(Shown("CanvasGame/LevelText"), "LEVEL 5");
        }
        TearDown();
        SetUp();
    }
}

TEST_F(HudScene, TheVictoryScreenCountsTheScoreLineInTheChineseEdition) {
    Load(12, true);
    // The level's title has no words of the edition's own: "LEVEL N" at home and in the run.
    EXPECT_EQ(Shown("CanvasMenu/LevelText"), "LEVEL 12");
    EXPECT_EQ(Shown("CanvasMenu/PlayButton/Text"), "开始");
    StartRun();
    EXPECT_EQ(Shown("CanvasGame/LevelText"), "LEVEL 12");
    FindObjectOfType<LevelManager>()->AddPointToScore(40);
    FindObjectOfType<Player>()->multiplicatorVictory = 2;
    GameManager::instance->Victory();
    ASSERT_TRUE(RunUntil([&] { return top() == "Victory"; }, 120));
    ASSERT_TRUE(
        RunUntil([&] { return Shown("CanvasVictory/PanelGeneral/TapToContinue") != "(hidden)"; }, 600));
    EXPECT_EQ(Shown("CanvasVictory/PanelGeneral/LevelCompleted"), "完成第12关");
    const int score = SharedInt::Get("scoreLevelVariable").value;
    EXPECT_EQ(score, 80);
    EXPECT_EQ(Shown("CanvasVictory/PanelGeneral/Score/ValueCN"), "得分: " + std::to_string(score));
    EXPECT_EQ(Shown("CanvasVictory/PanelGeneral/Score/ValueWW"), "(hidden)");
    EXPECT_EQ(Shown("CanvasVictory/PanelGeneral/TapToContinue/Text"), "点击继续");
}

TEST_F(HudScene, TheDefeatScreenShowsTheLevelAndTheEditionsOffer) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "CN" : "WW");
        Load(3, chinese);
        StartRun();
        FindObjectOfType<EndOfRun>()->GameOver(0.4f);
        ASSERT_TRUE(RunUntil([&] { return top() == "Defeat"; }, 120));
        RunFrames(1);
        EXPECT_EQ(Shown("CanvasDefeat/Panel/LevelText"), "LEVEL 3");
        EXPECT_EQ(Shown("CanvasDefeat/Panel/ScoreText"),
                  std::to_string(SharedInt::Get("scoreLevelVariable").value));
        const std::string offer = Shown(chinese ? "CanvasDefeat/Panel/Reward/RewardTextCN"
                                                : "CanvasDefeat/Panel/Reward/RewardTextWW");
        EXPECT_NE(offer, "(hidden)");
        EXPECT_NE(offer, "");
        EXPECT_EQ(Shown(chinese ? "CanvasDefeat/Panel/Reward/RewardTextWW"
                                : "CanvasDefeat/Panel/Reward/RewardTextCN"),
                  "(hidden)");
        EXPECT_EQ(Shown(chinese ? "CanvasDefeat/Panel/TryAgainTextCN" : "CanvasDefeat/Panel/TryAgainTextWW"),
                  chinese ? "再试一次" : "Try again");
        EXPECT_EQ(Shown(chinese ? "CanvasDefeat/Panel/TryAgainTextWW" : "CanvasDefeat/Panel/TryAgainTextCN"),
                  "(hidden)");
        TearDown();
        SetUp();
    }
}

}  // namespace
