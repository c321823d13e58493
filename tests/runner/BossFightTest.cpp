// The boss: its growth with the saved boss level, its save file, its bombs, its death; and the
// character's shooter with the homing projectiles both sides fire.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/save/SaveFile.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDir.h"
#include "runner/Boss.h"
#include "runner/BossData.h"
#include "runner/BossDataInFile.h"
#include "runner/BossMotion.h"
#include "runner/NodeHook.h"
#include "runner/CharacterWarrior.h"
#include "runner/EndOfRun.h"
#include "runner/GridFixture.h"
#include "runner/Projectile.h"
#include "runner/TargetPoint.h"

namespace {

// The boss's clips: a shot rears back then lunges, a shake wobbles, and each one-shot clip ends
// on the idle pose, so the boss never freezes in a lunge.
TEST(BossMotionClips, AShotLungesAShakeWobblesAndBothEndOnTheIdle) {
    const float at = 2.3f;  // seconds since the boss appeared
    const BossMotion::Pose idle = BossMotion::PoseOf("Combat_Idle", 0, at);
    struct Case {
        const char* state;
        float share;
        float minTurn;  // degrees away from the idle's turn
    } cases[] = {{"Combat_Shoot", 0.15f, 5}, {"Combat_Shoot", 0.66f, 8}, {"Shake", 0.05f, 8}, {"Shake", 0.55f, 4},
                 {"Combat_Shoot", 1, 0},     {"Shake", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.share));
        const BossMotion::Pose p = BossMotion::PoseOf(c.state, c.share, at);
        const float turn = glm::length(p.euler - idle.euler);
        if (c.minTurn > 0) {
            EXPECT_GT(turn, c.minTurn);
        } else {
            EXPECT_LT(turn, 1e-4f);
            EXPECT_LT(glm::length(p.offset - idle.offset) + glm::length(p.scale - idle.scale), 1e-4f);
        }
        EXPECT_NEAR(p.scale.x * p.scale.y * p.scale.z, 1, 1e-4f) << "squash keeps the volume";
    }
}

constexpr int kPlayerLayer = 3;
constexpr int kBossLayer = 12;

TEST(BossStats, GrowByNinePercentPerLevelAboveElevenAndTheRewardStaysWithinFiveTo150) {
    const struct {
        int level;
        float draw;
        float health, damage, rate, reward;
    } cases[] = {
        {1, 1.5f, 100, 20, 1, 15},   {11, 2.5f, 100, 20, 1, 25},     {-4, 2.0f, 100, 20, 1, 20},
        {12, 2.0f, 109, 22, 1.09f, 22},  // 21.8 and 21.8 round up
        {20, 2.0f, 217, 43, 2.172f, 43},  // 217.19, 43.44, 2.1719
        {1, 0.1f, 100, 20, 1, 5},          {60, 1.5f, 6822, 1364, 68.218f, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const Boss::Stats s = Boss::Grown(c.level, c.draw);
        EXPECT_FLOAT_EQ(s.healthPoints, c.health);
        EXPECT_FLOAT_EQ(s.damage, c.damage);
        EXPECT_NEAR(s.shootRate, c.rate, 1e-3);
        EXPECT_FLOAT_EQ(s.rewardCoins, c.reward);
    }
    // A level no player reaches (an edited file) still gives a boss that can be killed.
    const Boss::Stats huge = Boss::Grown(INT_MAX, 2.0f);
    EXPECT_TRUE(std::isfinite(huge.healthPoints));
    EXPECT_EQ(huge.healthPoints, Boss::Grown(11 + Boss::kMaxGrowthSteps, 2.0f).healthPoints);
}

// ---- the boss save file --------------------------------------------------------------------

class BossSave : public AppRun {
protected:
    BossData* Wake() { return world().CreateObject("BossData")->AddComponent<BossData>(); }
    static int LevelInFile() {
        BossDataInFile r{-1};
        SaveFile<BossDataInFile>(BossData::savedFileName).TryRead(r);
        return r.levelBossInData;
    }
};

TEST_F(BossSave, ANewInstallStartsAtLevelOneAndAKillSurvivesTheNextLaunch) {
    BossData* data = Wake();
    EXPECT_TRUE(log.Contains("CREATE BOSS SAVE FILE"));
    EXPECT_TRUE(log.Contains("fichier sauvegarde existe, je le charge = /bossdata.dat"));
    EXPECT_EQ(data->levelBoss, 1);
    EXPECT_EQ(LevelInFile(), 1);
    data->SaveBossProgression();
    EXPECT_TRUE(log.Contains("Save Boss Data = /bossdata.dat"));
    EXPECT_EQ(LevelInFile(), 2);

    world().Reset();
    log.Clear();
    EXPECT_EQ(Wake()->levelBoss, 2);
    EXPECT_FALSE(log.Contains("CREATE BOSS SAVE FILE"));
    // A second copy removes itself without loading.
    log.Clear();
    Ref<SceneObject> second = Wake()->gameObject();
    RunFrames(1);
    EXPECT_FALSE(log.Contains("je le charge"));
    EXPECT_FALSE(second);
}

TEST_F(BossSave, ADamagedOrOutOfRangeFileIsNeverWrittenOverByTheLoad) {
    const std::string path = DataDir::File(BossData::savedFileName);
    ASSERT_TRUE(atomic_file::Write(path, "not a save file"));
    EXPECT_EQ(Wake()->levelBoss, 1);
    EXPECT_TRUE(atomic_file::Read(path + ".corrupt"));

    for (const auto& [inFile, played] : {std::pair{0, 1}, {-9, 1}, {INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(inFile);
        world().Reset();
        ASSERT_TRUE(SaveFile<BossDataInFile>(BossData::savedFileName).Save({inFile}));
        BossData* data = Wake();
        EXPECT_EQ(data->levelBoss, played);
        EXPECT_EQ(LevelInFile(), inFile);
        // The level only ever rises, and never wraps round.
        data->SaveBossProgression();
        EXPECT_GE(LevelInFile(), played);
    }
}

// ---- the fight ------------------------------------------------------------------------------

// A one-cell level with the character, a boss beside it with its spots, a bomb and a projectile.
class BossFight : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        world().CreateObject("BossData")->AddComponent<BossData>();
        Build({"P"});
        player->gameObject()->layer = kPlayerLayer;
        end = player->gameObject()->AddComponent<EndOfRun>();
        EndOfRun::OnRunOver.Add([this](RunOutcome o) { defeats += o == RunOutcome::defeat; });
        shooter = player->gameObject()->AddComponent<CharacterWarrior>();
        shooter->projectile = Shot();
        SceneObject* chest = world().CreateObject("Chest", &player->gameObject()->transform);
        player->gameObject()->AddComponent<TargetPoint>()->targetTransform = chest;
    }
    // A homing shot that hurts bosses.
    static Template Shot() {
        return [](Transform* parent) {
            SceneObject* o = World::Get().CreateObject("Projectile", parent);
            o->tag = "Projectile";
            o->AddComponent<Projectile>()->BossMask = 1 << kBossLayer;
            return o;
        };
    }
    SceneObject* Spot(const glm::vec3& p) {
        SceneObject* s = world().CreateObject("Spot");
        s->transform.SetPosition(p);
        return s;
    }
    Boss* MakeBoss(const glm::vec3& at, std::vector<glm::vec3> bombSpots = {{0, 0, 30}}) {
        SceneObject* o = world().CreateObject("Boss");
        o->tag = "ShootPosition";
        o->layer = kBossLayer;
        o->AddComponent<SphereCollider>()->SetRadius(1);
        o->AddComponent<TargetPoint>()->targetTransform = o;
        Boss* b = o->AddComponent<Boss>();
        b->positionsToShoot = {Spot(at)};
        for (const auto& p : bombSpots) b->positionsToBomb.push_back(Spot(p));
        b->playerMask = 1 << kPlayerLayer;
        b->projectile = Shot();
        b->bombe = [this](Transform* parent) {
            SceneObject* bomb = World::Get().CreateObject("Bomb", parent);
            bombs.push_back(bomb);
            return bomb;
        };
        return b;
    }
    void Stack(int pucks) {
        for (int i = 0; i < pucks; ++i)
            player->stackedPucks.insert(player->stackedPucks.begin(), Ref<SceneObject>(world().CreateObject("Puck")));
    }
    int Shots() { return static_cast<int>(world().FindGameObjectsWithTag("Projectile").size()); }

    EndOfRun* end = nullptr;
    CharacterWarrior* shooter = nullptr;
    std::vector<Ref<SceneObject>> bombs;
    int defeats = 0;
};

TEST_F(BossFight, BombsCycleThroughTheSpotsAndDefeatOnlyAPlayerStandingOnOne) {
    const glm::vec3 here = player->gameObject()->transform.position();
    Boss* boss = MakeBoss(here + glm::vec3(10, 0, 0), {here + glm::vec3(0, 0, 20), here + glm::vec3(5, 0, 20), here});
    RunFrames(1);
    EXPECT_EQ(boss->healthPoints, 100);
    EXPECT_TRUE(log.Contains("BOSS UPGRADES - Lv= 1 - Health=100 DAMAGE=20 SHOOT RATE=1"));
    // The first round: bombs leave at 1 s and 2 s and land 5 s later, on spots 0 and 1.
    RunSeconds(7.5);
    ASSERT_EQ(bombs.size(), 2u);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(bombs[static_cast<size_t>(i)]->activeSelf());
    EXPECT_NEAR(glm::distance(bombs[1]->transform.position(), here + glm::vec3(5, 0, 20)), 0, 1e-3);
    EXPECT_EQ(defeats, 0);
    // The second round's first bomb lands on spot 2, under the player.
    RunSeconds(14);
    ASSERT_GE(bombs.size(), 3u);
    EXPECT_NEAR(glm::distance(bombs[2]->transform.position(), here), 0, 1e-3);
    EXPECT_EQ(defeats, 1);
    EXPECT_TRUE(log.Contains("End Sequence"));
}

TEST_F(BossFight, TheShooterFiresFromTwoPucksAndAKillCountsOnceAndStopsEveryone) {
    Boss* boss = MakeBoss(player->gameObject()->transform.position() + glm::vec3(0, 0, 8));
    int kills = 0;
    Boss::OnBossKilled.Add([&kills] { ++kills; });
    RunFrames(1);
    shooter->EnemyStartLookingForTarget();
    RunFrames(30);
    // The stack holds only the holder: no shot, though the boss is in range.
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(boss->currentHealthPoints, 100);
    Stack(1);
    RunFrames(1);
    EXPECT_EQ(Shots(), 1);
    // 8 shots a second, one damage each, at 40 units a second over 8 units.
    RunSeconds(2);
    EXPECT_GE(boss->currentHealthPoints, 82);
    EXPECT_LE(boss->currentHealthPoints, 87);
    EXPECT_TRUE(log.Contains("TOUCH"));

    // Damage arriving after the kill lowers the health further and changes nothing else.
    boss->TakeDamage(boss->currentHealthPoints);
    boss->TakeDamage(50);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(BossData::instance->levelBoss, 2);
    EXPECT_EQ(boss->gameObject()->tag, "DeadBoss");
    EXPECT_TRUE(log.Contains("BOSS OR CHEST KILLED!"));
    // Shots in flight are gone the next frame; no new target is taken from another aim point.
    RunFrames(1);
    EXPECT_EQ(Shots(), 0);
    SceneObject* other = world().CreateObject("OtherAim");
    other->tag = "ShootPosition";
    other->transform.SetPosition(player->gameObject()->transform.position() + glm::vec3(0, 0, 2));
    RunFrames(10);
    EXPECT_FALSE(shooter->target);
    EXPECT_EQ(Shots(), 0);
    // The boss sinks 3 units in about 3 s after half a second, then is gone.
    Ref<Boss> sinking = boss;
    RunSeconds(4);
    EXPECT_FALSE(sinking);
    SaveFile<BossDataInFile> file(BossData::savedFileName);
    BossDataInFile r;
    ASSERT_TRUE(file.TryRead(r));
    EXPECT_EQ(r.levelBossInData, 2);
}

TEST_F(BossFight, ABossShotThatReachesThePlayerFliesOnAndGoesWithItsTarget) {
    Boss* boss = MakeBoss(player->gameObject()->transform.position() + glm::vec3(0, 0, 4));
    RunFrames(1);
    boss->EnemyStartLookingForTarget();
    EXPECT_EQ(shooter->boss.get(), boss);
    RunFrames(1);
    ASSERT_EQ(Shots(), 1);
    Ref<SceneObject> shot = world().FindWithTag("Projectile");
    // Four units at 40 a second: arrived, no boss near the player, so it flies on.
    RunSeconds(0.2);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->GetComponent<Projectile>()->shouldContinue);
    EXPECT_EQ(boss->currentHealthPoints, 100);
    // Its target gone, it disappears at its next frame.
    shot->GetComponent<Projectile>()->target = nullptr;
    RunFrames(2);
    EXPECT_FALSE(shot);
}

}  // namespace

// Each shot throws a hook from the muzzle to the aim point: there in 0.3 s, then gone.
TEST_F(BossFight, EachShotThrowsAHookThatReachesTheAimInAThirdOfASecondAndIsGone) {
    MakeBoss(player->gameObject()->transform.position() + glm::vec3(0, 0, 8));
    shooter->shootRate = 1;  // one shot, one hook, in the time looked at
    shooter->hook = [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Hook", parent);
        o->AddComponent<NodeHook>();
        return o;
    };
    RunFrames(1);
    shooter->EnemyStartLookingForTarget();
    Stack(1);
    RunFrames(1);
    ASSERT_EQ(Shots(), 1);
    const auto hooks = world().FindObjectsOfType<NodeHook>();
    ASSERT_EQ(hooks.size(), 1u);
    Ref<SceneObject> hook = hooks[0]->gameObject();
    const glm::vec3 aim = hooks[0]->hitPoint;
    EXPECT_EQ(aim, shooter->target->transform.position());
    RunSeconds(0.2f);
    EXPECT_TRUE(hook->activeSelf());
    RunSeconds(0.15f);
    EXPECT_FALSE(hook->activeSelf());
    EXPECT_LT(glm::distance(hook->transform.position(), aim), 1e-3f);
}
