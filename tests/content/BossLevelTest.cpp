// A challenge is a boss level: chosen on the challenge screen, played through real swipes, won at
// the chest past the boss's island or lost to a bomb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/InputDriver.h"
#include "harness/GameSceneRun.h"
#include "harness/LevelPlay.h"
#include "harness/UiDriver.h"
#include "platform/anim/Animator.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Text.h"
#include "runner/Boss.h"
#include "runner/BossData.h"
#include "runner/BossDataInFile.h"
#include "runner/ChallengeDataSerializable.h"
#include "runner/ChallengeModeData.h"
#include "runner/CharacterWarrior.h"
#include "runner/HealthBar.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"

namespace {

class BossLevel : public GameSceneRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        LoadScene();
    }
    int Built() { return BuiltLevels(); }

    // From the home screen: the challenge screen, the first challenge, its level built, PLAY.
    void StartFirstChallenge() {
        ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
        ASSERT_TRUE(ClickByPath("CanvasMenu/ChallengeButton"));
        ASSERT_EQ(top(), "ChallengeSelection");
        const int built = Built();
        ASSERT_TRUE(ClickByPath("CanvasChallengeSelection/ChallengeButtons/Challenge0"));
        ASSERT_TRUE(RunUntil([&] { return Built() == built + 1 && !CoverUp(); }, 900));
        builder = FindObjectOfType<LevelBuilder>();
        ASSERT_TRUE(builder && builder->isBossLevel);
        // The home screen names the challenge, not the road's level.
        SceneObject* levelText = world().Find("CanvasMenu/LevelText");
        ASSERT_TRUE(levelText && levelText->GetComponent<Text>());
        EXPECT_EQ(levelText->GetComponent<Text>()->text, "CHALLENGE 0");
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    }
    // Swipes until the character stands still again.
    void Swipe(SwipeDirection d) {
        Player* player = FindObjectOfType<Player>();
        RunUntil([&] { return player->swipeAllow; }, 600);
        InputDriver::Swipe(d);
        int still = 0;
        RunUntil([&] { return (still = player->swipeAllow && !player->isMovingToTarget ? still + 1 : 0) >= 3; }, 600);
    }
    LevelBuilder* builder = nullptr;
};

}  // namespace

TEST_F(BossLevel, TheFirstChallengeIsWonAtTheChestPastTheBossAndTheRoadLevelStays) {
    // The boss level's road pieces are those of its road level; the island is crossed on its middle lane.
    const std::vector<Direction> road = Solve(LevelBuilder::kFirstChallengeLevel);
    ASSERT_FALSE(road.empty());
    // At road level 2 the victory goes straight on to the next scene.
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = 2;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
    world().Reset();
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    StartFirstChallenge();
    EXPECT_EQ(builder->currentLevel, LevelBuilder::kFirstChallengeLevel);
    // The boss's bar is not over the home screen and the road.
    Boss* waiting = FindObjectOfType<Boss>();
    ASSERT_TRUE(waiting && waiting->healthBar);
    EXPECT_FALSE(waiting->healthBar->gameObject()->activeInHierarchy());
    int shots = 0;
    CharacterWarrior::OnShoot.Add([&shots] { ++shots; }, this);
    Play(road);
    // On the island's first stop the fight starts: the character's shooter takes the boss and
    // shoots it under with its own shots, while the stack holds pucks; the boss level rises.
    Player* player = FindObjectOfType<Player>();
    Ref<Boss> boss = FindObjectOfType<Boss>();
    ASSERT_TRUE(boss && boss->healthBar);
    Swipe(SwipeDirection::Up);
    EXPECT_TRUE(boss->healthBar->gameObject()->activeInHierarchy());
    auto* shooter = player->GetComponent<CharacterWarrior>();
    ASSERT_TRUE(shooter);
    EXPECT_EQ(shooter->boss.get(), boss.get());
    ASSERT_TRUE(shooter->target);
    ASSERT_GE(player->count(), 2);
    ASSERT_TRUE(RunUntil([&] { return !boss; }, 60 * 30));
    CharacterWarrior::OnShoot.RemoveOwner(this);
    EXPECT_GE(shots, 100);  // a damage of one a shot against a hundred
    EXPECT_TRUE(log.Contains("BOSS OR CHEST KILLED!"));
    EXPECT_EQ(BossData::instance->levelBoss, 2);
    EXPECT_FALSE(shooter->healthBar->gameObject()->activeSelf());  // the boss's shots hurt no one
    // Through the island on its middle lane: two more stops, then out to the end with the chest.
    for (int i = 0; i < 2 && top() == "Game"; ++i) Swipe(SwipeDirection::Up);
    const char* noThanks = "CanvasGame/AddExtraPuckEndOffer/NoThanks";
    ASSERT_TRUE(RunUntil([&] { return top() == "Victory" || world().Find(noThanks); }, 1800));
    if (top() != "Victory") {
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ClickByPath(noThanks)); }, 120));
    }
    ASSERT_TRUE(RunUntil([&] { return top() == "Victory"; }, 1200));

    // On to the road: the level it was at, no challenge any more.
    ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasVictory/PanelGeneral/TapToContinue") != nullptr; }, 900));
    const int built = Built();
    ASSERT_TRUE(RunUntil([&] { return ClickByPath("CanvasVictory/PanelGeneral/TapToContinue"); }, 120));
    ASSERT_TRUE(RunUntil([&] { return Built() == built + 1 && !CoverUp(); }, 900));
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 2);
    EXPECT_EQ(Data::instance->challengeLevel, -1);
    EXPECT_FALSE(FindObjectOfType<LevelBuilder>()->isBossLevel);
}

TEST_F(BossLevel, ClosingTheChallengeScreenDuringAChallengeGoesBackToTheRoad) {
    StartFirstChallenge();
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    // Back on the home screen of the boss level (a replay shows it too), the way out.
    const int built = Built();
    GameManager::ReloadScene();
    ASSERT_TRUE(RunUntil([&] { return Built() == built + 1 && !CoverUp(); }, 900));
    EXPECT_TRUE(FindObjectOfType<LevelBuilder>()->isBossLevel);  // a try again plays the challenge again
    ASSERT_TRUE(ClickByPath("CanvasMenu/ChallengeButton"));
    ASSERT_TRUE(ClickByPath("CanvasChallengeSelection/CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return Built() == built + 2 && !CoverUp(); }, 900));
    EXPECT_FALSE(FindObjectOfType<LevelBuilder>()->isBossLevel);
    EXPECT_EQ(Data::instance->challengeLevel, -1);
}

TEST_F(BossLevel, ABombLandingOnTheCharacterLosesTheRun) {
    const std::vector<Direction> road = Solve(LevelBuilder::kFirstChallengeLevel);
    ASSERT_FALSE(road.empty());
    StartFirstChallenge();
    Play(road);
    // The first stop of the middle lane, then east onto the first bomb target; the boss throws
    // there every round.
    Swipe(SwipeDirection::Right);
    ASSERT_TRUE(RunUntil([&] { return top() == "Defeat"; }, 60 * 45));
    EXPECT_TRUE(log.Contains("BombSpot >> Finished Placing PUCKS at position (3, 0, 57)"));
}

// The kill itself, in the real scene: damage as the projectiles deal it. The boss bobs in the
// water while it waits and wobbles as it is beaten.
TEST_F(BossLevel, KillingTheBossRaisesItsLevelAndOpensTheNextChallenge) {
    StartFirstChallenge();
    Boss* boss = FindObjectOfType<Boss>();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->animator.get(), nullptr);
    Transform* swimmerAt = boss->transform().Find("Swimmer");
    ASSERT_NE(swimmerAt, nullptr);
    SceneObject* swimmer = swimmerAt->gameObject();
    RunFrames(2);
    EXPECT_EQ(boss->animator->currentStateName(), "Combat_Idle");
    float low = 10, high = -10;
    for (int i = 0; i < 120; ++i, RunFrames(1)) {
        low = std::min(low, swimmer->transform.localPosition().y);
        high = std::max(high, swimmer->transform.localPosition().y);
    }
    EXPECT_GT(high - low, 0.1f) << "the idle bobs";
    boss->TakeDamage(boss->healthPoints);
    boss->TakeDamage(5);  // a kill counts once
    BossDataInFile saved;
    ASSERT_TRUE(SaveFile<BossDataInFile>(BossData::savedFileName).TryRead(saved));
    EXPECT_EQ(saved.levelBossInData, 2);
    ChallengeDataSerializable flags;
    ASSERT_TRUE(SaveFile<ChallengeDataSerializable>(ChallengeModeData::fileName).TryRead(flags));
    ASSERT_GE(flags.unlockedChallenge.size(), 2u);
    EXPECT_TRUE(flags.unlockedChallenge[1]);
    EXPECT_FALSE(flags.unlockedChallenge[2]);
    ASSERT_TRUE(RunUntil([&] { return boss->animator->IsInState("Shake"); }, 120));
    float roll = 0;
    for (int i = 0; i < 20; ++i, RunFrames(1))  // the turn away from upright, in degrees
        roll = std::max(roll, glm::degrees(2 * std::acos(std::min(1.0f, std::abs(swimmer->transform.localRotation().w)))));
    EXPECT_GT(roll, 8.0f) << "the shake wobbles it";
    ASSERT_TRUE(RunUntil([&] { return FindObjectOfType<Boss>() == nullptr; }, 600));  // drowned
}
