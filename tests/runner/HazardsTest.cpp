// Level hazards and runaway keys: the cannons' shared cadence and range, rockets, rolling blocks,
// moving keys and the turn of mirrored props, on a strip of floor tiles beside the character.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "flow/KeysData.h"
#include "platform/core/Euler.h"
#include "platform/physics/BoxCollider.h"
#include "runner/CannonTick.h"
#include "runner/Enemy_Cannon.h"
#include "runner/Enemy_Rocket.h"
#include "runner/Key_InGame.h"
#include "runner/LdPattern.h"
#include "runner/Mirror_Flip.h"
#include "runner/MovingEnemy.h"

namespace {

constexpr float kEps = 1e-3f;

class Hazards : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        keys = world().CreateObject("Keys")->AddComponent<KeysData>();
        keys->numberOfKeys = 0;
    }
    // A floor tile (top face at y 0) tagged as given, at cell (x, z).
    SceneObject* Tile(int x, int z, const char* tag = "LevelUpWall") {
        SceneObject* o = world().CreateObject(tag);
        o->tag = tag;
        o->transform.SetPosition({static_cast<float>(x), -0.5f, static_cast<float>(z)});
        o->AddComponent<BoxCollider>();
        return o;
    }
    // A trigger box standing on cell (x, z), facing north.
    template <class T>
    T* Mover(int x, int z) {
        SceneObject* o = world().CreateObject("Mover");
        o->transform.SetPosition({static_cast<float>(x), 0.5f, static_cast<float>(z)});
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(glm::vec3(0.8f));
        box->isTrigger = true;
        return o->AddComponent<T>();
    }
    // A rocket template that counts what it made.
    Template Rocket() {
        return [this](Transform* parent) {
            ++rocketsMade;
            SceneObject* o = world().CreateObject("Rocket", parent);
            auto* box = o->AddComponent<BoxCollider>();
            box->SetSize(glm::vec3(0.3f));
            box->isTrigger = true;
            o->AddComponent<Enemy_Rocket>();
            return o;
        };
    }

    KeysData* keys = nullptr;
    int rocketsMade = 0;
};

TEST_F(Hazards, TheCannonCadenceTicksEveryIntervalPlusOneFrameAndMendsANearZeroInterval) {
    struct Case {
        float interval;
        float used;
        int frames;
        int ticks;
    };
    // At 60 frames a second 0.5 s gathers in 30 frames and the 31st ticks.
    const Case cases[] = {{0.5f, 0.5f, 93, 3}, {0.5f, 0.5f, 92, 2}, {0.01f, 0.5f, 31, 1}, {0.05f, 0.05f, 8, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        auto* tick = world().CreateObject("CannonTick")->AddComponent<CannonTick>();
        tick->timeBetweenTicks = c.interval;
        int ticks = 0;
        CannonTick::OnTick.Add([&] { ++ticks; }, this);
        RunFrames(c.frames);
        EXPECT_FLOAT_EQ(tick->timeBetweenTicks, c.used);
        EXPECT_EQ(ticks, c.ticks);
        CannonTick::OnTick.RemoveOwner(this);
        world().Destroy(tick->gameObject());
        RunFrames(1);
    }
}

TEST_F(Hazards, ACannonFiresOnEveryTickOnlyWhileTheCharacterIsStrictlyInRange) {
    Build({"P"});
    world().CreateObject("CannonTick")->AddComponent<CannonTick>()->timeBetweenTicks = 0.5f;
    struct Case {
        float distance;
        bool fires;
    };
    for (const Case c : {Case{19.9f, true}, Case{20.0f, false}}) {
        SCOPED_TRACE(c.distance);
        rocketsMade = 0;
        SceneObject* o = world().CreateObject("Cannon");
        o->transform.SetPosition(pos() + glm::vec3(c.distance, 0, 0));
        auto* cannon = o->AddComponent<Enemy_Cannon>();
        cannon->rocket = Rocket();
        RunSeconds(1.1);
        EXPECT_EQ(cannon->isShooting, c.fires);
        EXPECT_EQ(rocketsMade, c.fires ? 2 : 0);
        // A disabled cannon no longer hears the cadence.
        cannon->SetEnabled(false);
        const int before = rocketsMade;
        RunSeconds(1.1);
        EXPECT_EQ(rocketsMade, before);
        world().Destroy(o);
    }
}

TEST_F(Hazards, ARocketFliesForwardUntilItsTimerAndHitsTheCharacterOnce) {
    Build({"P"}, 20);
    RunSeconds(0.5);
    ASSERT_EQ(player->count(), 21);
    // A miss: fired west, away from the character, it flies 10 units a second for 3 s.
    SceneObject* miss = Rocket()(nullptr);
    miss->transform.SetPosition(pos() + glm::vec3(-2, 0, 0));
    miss->transform.SetRotation(EulerToQuat({0, 270, 0}));
    const Ref<SceneObject> missRef(miss);
    RunSeconds(1);
    EXPECT_NEAR(miss->transform.position().x, pos().x - 12, 0.2f);
    RunSeconds(2.1);
    EXPECT_FALSE(missRef);
    // A hit: fired from the east, it costs 15 pucks once, and is gone.
    SceneObject* hit = Rocket()(nullptr);
    hit->transform.SetPosition(pos() + glm::vec3(2, 0, 0));
    hit->transform.SetRotation(EulerToQuat({0, 270, 0}));
    const Ref<SceneObject> hitRef(hit);
    RunSeconds(1.5);
    EXPECT_FALSE(hitRef);
    EXPECT_EQ(player->count(), 6);
}

TEST_F(Hazards, MirroredPropsTurnAboutWorldZAndCannonsAlsoAboutY) {
    struct Case {
        bool mirrored, facingX;
        glm::vec3 up, forward;
    };
    const Case cases[] = {
        {false, true, {0, 1, 0}, {0, 0, 1}},
        {true, false, {0, -1, 0}, {0, 0, 1}},
        {true, true, {0, -1, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mirrored << c.facingX);
        auto* pattern = world().CreateObject("Pattern")->AddComponent<LdPattern>();
        pattern->isMirror = c.mirrored;
        SceneObject* prop = world().CreateObject("Prop", &pattern->transform());
        prop->AddComponent<Mirror_Flip>()->isCannon_FacingX = c.facingX;
        RunFrames(1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(prop->transform.up()[i], c.up[i], kEps);
            EXPECT_NEAR(prop->transform.forward()[i], c.forward[i], kEps);
        }
        world().Destroy(pattern->gameObject());
        RunFrames(1);
    }
}

TEST_F(Hazards, AHopGoesToAStandableNeighbourOrStepsBackWhenWalledIn) {
    Build({"P"});
    struct Case {
        const char* name;
        const char* ahead;  // tags of the tiles ahead, right and left (nullptr: none)
        const char* right;
        const char* left;
        glm::vec3 expected;  // offset from the mover
        bool characterAhead = false;  // the probes look through him
    };
    const Case cases[] = {
        {"floor ahead only", "LevelUpWall", nullptr, nullptr, {0, 0, 1}},
        {"floor ahead under the character", "LevelUpWall", nullptr, nullptr, {0, 0, 1}, true},
        {"a puck on the right", "Wall", "Puck", nullptr, {1, 0, 0}},
        {"an arrow on the left", nullptr, "Wall", "CubeArrow", {-1, 0, 0}},
        {"a corner ahead", "CubeCorner", nullptr, nullptr, {0, 0, 1}},
        {"walled in on three sides", "Wall", "Wall", "Wall", {0, 0, -1}},
        {"nothing around", nullptr, nullptr, nullptr, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SceneObject*> made;
        auto* mover = Mover<MovingEnemy>(10, 10);
        made.push_back(mover->gameObject());
        if (c.ahead) made.push_back(Tile(10, 11, c.ahead));
        if (c.right) made.push_back(Tile(11, 10, c.right));
        if (c.left) made.push_back(Tile(9, 10, c.left));
        player->gameObject()->layer = HoppingMover::kPlayerLayer;
        player->transform().SetPosition(c.characterAhead ? glm::vec3(10, 0, 11) : glm::vec3(0));
        RunFrames(1);
        const glm::vec3 to = mover->NextDestination() - mover->transform().position();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(to[i], c.expected[i], kEps);
        for (SceneObject* o : made) world().Destroy(o);
        RunFrames(1);
    }
}

TEST_F(Hazards, ARollingBlockStartsOnlyWhenMovingAndNearThenRollsAheadAndSinksOffTheStrip) {
    Build({"P"});
    // A strip of five tiles north from (5, 0); the character stands at the origin.
    for (int z = 0; z < 5; ++z) Tile(5, z);
    struct Case {
        const char* name;
        bool moving;
        int x;
        bool starts;
    };
    const Case cases[] = {
        {"a moving block 5 away", true, 5, true},
        {"a block that never moves", false, 5, false},
        {"a moving block out of range", true, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.x != 5)
            for (int z = 0; z < 5; ++z) Tile(c.x, z);
        auto* block = Mover<MovingEnemy>(c.x, 0);
        block->isMovingEnemy = c.moving;
        block->numberOfMove = 0;
        RunSeconds(5);
        EXPECT_EQ(block->alreadyStartMoving, c.starts);
        const glm::vec3 p = block->transform().position();
        if (c.starts) {
            // It hopped north off the last tile and sank.
            EXPECT_NEAR(p.y, -10, kEps);
            EXPECT_NEAR(p.z, 5, kEps);
        } else {
            EXPECT_NEAR(p.y, 0.5f, kEps);
            EXPECT_NEAR(p.z, 0, kEps);
        }
        world().Destroy(block->gameObject());
        RunFrames(1);
    }
}

TEST_F(Hazards, ARollingBlockCostsPucksOnceAtTheFirstTouchMovingOrNot) {
    Build({"P"}, 30);
    RunSeconds(0.5);
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving);
        player->transform().SetPosition({0, 0, 0});
        auto* block = Mover<MovingEnemy>(3, 0);
        block->isMovingEnemy = moving;
        block->distanceFromPlayerToStartMoving = 0;  // stays put
        const int before = player->count();
        RunFrames(2);
        player->transform().SetPosition({3, 0, 0});
        RunFrames(3);
        EXPECT_FALSE(block->gameObject()->activeSelf());
        RunSeconds(1);
        EXPECT_EQ(player->count(), before - 12);
        // Back through the same place: the block is gone.
        player->transform().SetPosition({0, 0, 0});
        RunFrames(3);
        player->transform().SetPosition({3, 0, 0});
        RunSeconds(1);
        EXPECT_EQ(player->count(), before - 12);
        world().Destroy(block->gameObject());
        RunFrames(1);
    }
}

// A moving block polls for the character every half second: run into before a poll noticed him,
// it is gone, and the polls after it neither set it hopping nor try to.
TEST_F(Hazards, ARollingBlockRunIntoBeforeItNoticedTheCharacterStaysGoneQuietly) {
    Build({"P"}, 30);
    auto* block = Mover<MovingEnemy>(20, 0);  // out of range at its first poll
    block->isMovingEnemy = true;
    RunFrames(2);
    player->transform().SetPosition({20, 0, 0});
    RunFrames(3);
    ASSERT_FALSE(block->gameObject()->activeSelf());
    log.Clear();
    RunSeconds(2);  // polls with the character on its cell
    EXPECT_FALSE(block->alreadyStartMoving);
    EXPECT_FALSE(block->gameObject()->activeSelf());
    EXPECT_EQ(block->transform().position(), glm::vec3(20, 0.5f, 0));
    for (const LogCapture::Line& l : log.lines) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

TEST_F(Hazards, OnlyAMovingKeyIsTakenByTouchAndCountsOnce) {
    Build({"P"});
    int raised = 0;
    Key_InGame::OnAddOneKeyDuringPlay.Add([&] { ++raised; }, this);
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving);
        raised = 0;
        keys->numberOfKeys = 0;
        player->transform().SetPosition({0, 0, 0});
        auto* key = Mover<Key_InGame>(3, 0);
        key->isMovingKey = moving;
        key->distanceFromPlayerToStartMoving = 0;
        RunFrames(2);
        player->transform().SetPosition({3, 0, 0});
        RunFrames(1);
        // A second touch during the rise.
        player->transform().SetPosition({0, 0, 0});
        RunFrames(1);
        player->transform().SetPosition({3, 0, 0});
        RunSeconds(0.5);
        EXPECT_EQ(keys->numberOfKeys, moving ? 1 : 0);
        EXPECT_EQ(raised, moving ? 1 : 0);
        EXPECT_EQ(key->gameObject()->activeSelf(), !moving);
        world().Destroy(key->gameObject());
        RunFrames(1);
    }
}

TEST_F(Hazards, AMovingKeyHopsAwayOnceTheCharacterComesNear) {
    Build({"P"});
    for (int z = 0; z < 30; ++z) Tile(2, z);
    auto* key = Mover<Key_InGame>(2, 0);
    key->isMovingKey = true;
    key->distanceFromPlayerToStartMoving = 5;
    key->numberOfMove = 2;
    key->speedBetweenJump = 0.5f;
    RunSeconds(0.1);
    EXPECT_TRUE(key->alreadyStartMoving);  // the first poll is at once
    // Two random hops (only north is floor) 0.5 s apart, then one forward hop a second.
    RunSeconds(2.8);
    EXPECT_NEAR(key->transform().position().z, 4, kEps);
    EXPECT_NEAR(key->transform().position().y, 0.5f, kEps);
}

}  // namespace
