// Pattern props: sliding and turning platforms, the sinking and the scattered obstacle, and the
// trigger walls that swallow pucks and railings.
#include <deque>

#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/Random.h"
#include "runner/LevelLinks.h"
#include "runner/MovingObject3D.h"
#include "runner/Obstacle.h"
#include "runner/Obstacle_RandomPos.h"
#include "runner/PatternProps.h"
#include "runner/Player.h"

namespace {

// Float draws give their scripted values in turn, else 0.99.
class ScriptedDraws : public RandomSource {
public:
    std::deque<float> values;
    int drawn = 0;
    // Both ranges give their minimum and use up no scripted value, so a script lists the Value
    // draws alone.
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }
    float Value() override {
        // Counted even when the script has run out, so zero proves that Value was not called.
        ++drawn;
        if (values.empty()) return 0.99f;
        const float v = values.front();
        values.pop_front();
        return v;
    }
};

class PatternProps : public AppRun {
protected:
    void TearDown() override {
        // Scripted draws live on a test's stack, so the pointer to them must not outlast the test.
        Random::SetSource(nullptr);
        AppRun::TearDown();
    }
    // A prop at the origin; its physics steps are run by hand.
    MovingObject3D* Prop(MoveType type) {
        // Start is left to the test, which first sets the fields that Start has to see.
        auto* m = world().CreateObject("Prop")->AddComponent<MovingObject3D>();
        m->moveType = type;
        return m;
    }
    static void Steps(MovingObject3D* m, int n) {
        for (int i = 0; i < n; ++i) m->FixedUpdate();
    }
};

TEST_F(PatternProps, ASlidingPropHoldsEachEndOneStepAndAStartDelayFlipsItsFirstWay) {
    // With a step of 0.02 s, for example, this is 50 steps.
    const int toEnd = static_cast<int>(1 / Time::fixedDeltaTime);  // 1 unit at 1 unit a second
    auto* m = Prop(MoveType::horizontal);
    m->amplitude = 1;
    m->pauseTime = 0;
    m->Start();
    Steps(m, toEnd);
    EXPECT_NEAR(m->transform().position().x, 1, 1e-4f);
    Steps(m, 1);  // begins on the end: turns back without moving
    EXPECT_NEAR(m->transform().position().x, 1, 1e-4f);
    Steps(m, 1);
    EXPECT_NEAR(m->transform().position().x, 1 - Time::fixedDeltaTime, 1e-4f);
    EXPECT_EQ(m->direction, -1);

    // A vertical prop with a 1 s delay: the pause ends with a flip, so it first goes down.
    auto* delayed = Prop(MoveType::vertical);
    delayed->amplitude = 2;
    delayed->delayBeforeStart = 1;
    delayed->Start();
    EXPECT_TRUE(delayed->movementPaused);
    // The first toEnd steps cover the 1 s delay. The ten after it leave time for the flip and for
    // more than 0.1 units of travel downwards.
    Steps(delayed, toEnd + 10);
    EXPECT_FALSE(delayed->movementPaused);
    EXPECT_LT(delayed->transform().position().y, -0.1f);
    // The target is the low end of the path, the start height 0 less the amplitude 2.
    EXPECT_FLOAT_EQ(delayed->targetPos.y, -2);
}

TEST_F(PatternProps, TurningPropsSpinOrSweepAcrossTheirAngleAroundTheStart) {
    auto* spin = Prop(MoveType::rotContinuous);
    spin->rotSpeed = 90;
    spin->rotateCCW = true;
    spin->Start();
    // Half a second at 90 degrees a second gives the 45 degrees expected, counted as positive
    // because the turn is counter-clockwise.
    Steps(spin, static_cast<int>(0.5f / Time::fixedDeltaTime));
    EXPECT_NEAR(spin->transform().eulerAngles().y, 45, 0.01f);

    auto* sweep = Prop(MoveType::rotBackAndForth);
    sweep->rotSpeed = 90;
    // The angle is the whole sweep, shared evenly around the start: 90 gives -45 to 45.
    sweep->rotationAngle = 90;
    sweep->rotateCCW = true;
    sweep->pauseTime = 0;
    sweep->Start();
    float lowest = 0, highest = 0;
    // Enough steps to reach both ends: at 0.02 s a step this is 8 s, while one full sweep of 90
    // degrees takes 1 s.
    for (int i = 0; i < 400; ++i) {
        sweep->FixedUpdate();
        float y = sweep->transform().eulerAngles().y;
        // The angle is folded into -180 to 180, since a turn of -45 may be read as 315 and would
        // otherwise count as the highest.
        if (y > 180) y -= 360;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest, 45, 0.01f);
    EXPECT_NEAR(lowest, -45, 0.01f);
}

TEST_F(PatternProps, AScatteredObstacleVanishesByLevelOrShiftsByItsDraws) {
    struct Chance {
        int level;
        float chance;
    };
    // The levels sit on both sides of each change: 20 is the last with 0.5, 21 the first with 0.3,
    // and 101 the first with 0.2.
    for (const Chance c : {Chance{1, 0.5f}, Chance{20, 0.5f}, Chance{21, 0.3f}, Chance{100, 0.3f}, Chance{101, 0.2f}})
        EXPECT_FLOAT_EQ(Obstacle_RandomPos::ChanceToDisable(c.level), c.chance) << c.level;

    // Draws are used in order: vanish, left, right, one up, half up. A hit skips the other choice
    // of its pair. So 0.3, 0.1, 0.2 means not vanished, left, one up, while 0.9, 0.5, 0.3, 0.4,
    // 0.3 misses left, hits right, misses one up and hits half up.
    struct Case {
        const char* name;
        bool keepInCenter;
        std::deque<float> draws;
        bool active;
        glm::vec3 at;
    };
    const Case cases[] = {
        {"disabled under the chance", false, {0.29f}, false, {0, 0, 0}},
        {"left and one up", false, {0.3f, 0.1f, 0.2f}, true, {-1.5f, 1, 0}},
        {"right (second draw) and half up (second draw)", false, {0.9f, 0.5f, 0.3f, 0.4f, 0.3f}, true, {1.5f, 0.5f, 0}},
        {"stays: every draw high", false, {0.9f}, true, {0, 0, 0}},
        {"kept in the centre draws nothing", true, {0.0f}, true, {0, 0, 0}},
    };
    // Level 21 gives a chance of 0.3, and the comparison is strict: a draw of 0.29 disables the
    // obstacle, 0.3 keeps it.
    LevelLinks::Get().currentLevel = [] { return 21; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws draws;
        draws.values = c.draws;
        // Set before the frame is run, because the obstacle makes its draws during that frame.
        Random::SetSource(&draws);
        SceneObject* o = world().CreateObject("Obstacle");
        o->AddComponent<Obstacle_RandomPos>()->keepInCenter = c.keepInCenter;
        RunFrames(1);
        EXPECT_EQ(o->activeSelf(), c.active);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(o->transform.position()[i], c.at[i], 1e-4f);
        // Its script holds 0.0, which would disable the obstacle if it were drawn.
        if (c.keepInCenter) {
            EXPECT_EQ(draws.drawn, 0);
        }
        // The draws object ends with this pass of the loop, so it is unhooked before the next
        // frame runs.
        Random::SetSource(nullptr);
        world().Destroy(o);
        RunFrames(1);
    }
}

TEST_F(PatternProps, AnObstacleSinksOnceWhenTheCharacterIsPastIt) {
    SceneObject* po = world().CreateObject("Player");
    auto* player = po->AddComponent<Player>();
    player->charParent = world().CreateObject("CharParent");
    SceneObject* o = world().CreateObject("Obstacle");
    o->transform.SetPosition({0, 0, 5});
    auto* obstacle = o->AddComponent<Obstacle>();
    po->transform.SetPosition({0, 0, 6});  // not yet past: z must exceed 5 + 1
    RunSeconds(0.5);
    EXPECT_FALSE(obstacle->goDown);
    // The second pass shows that sinking happens once: the height ends at -5, not -10. Moving the
    // player back to 0 shows that the obstacle does not rise again.
    for (int pass = 0; pass < 2; ++pass) {
        po->transform.SetPosition({0, 0, 6.1f});
        RunSeconds(2.5);
        po->transform.SetPosition({0, 0, 0});
        RunSeconds(0.5);
    }
    EXPECT_TRUE(obstacle->goDown);
    EXPECT_NEAR(o->transform.position().y, -5, 1e-3f);
}

TEST_F(PatternProps, TriggerWallsSwallowOnlyPucksAndRailings) {
    auto* wall = world().CreateObject("WallStatic");
    auto* rail = world().CreateObject("DestroyRambarde");
    for (SceneObject* t : {wall, rail}) {
        auto* box = t->AddComponent<BoxCollider>();
        box->isTrigger = true;
    }
    wall->transform.SetPosition({0, 0, 0});
    wall->AddComponent<WallStatic>();
    // Ten units from the other trigger, so a mover half a unit wide touches only one of them.
    rail->transform.SetPosition({10, 0, 0});
    rail->AddComponent<DestroyRambarde>();
    struct Case {
        const char* tag;
        float x;  // which trigger it enters
        bool active, alive;
    };
    // A puck is switched off by the first wall but still exists, while a railing is destroyed by
    // the second. The swapped pairs must come through unchanged.
    const Case cases[] = {
        {"Puck", 0, false, true},   {"Rambarde", 0, true, true},
        {"Rambarde", 10, true, false}, {"Puck", 10, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " at " << c.x);
        SceneObject* o = world().CreateObject("Mover");
        o->tag = c.tag;
        // Starts 20 units away and spends two frames there, so the later move is a real entry into
        // the trigger.
        o->transform.SetPosition({c.x, 0, -20});
        auto* rb = o->AddComponent<Rigidbody>();
        // Kinematic and without gravity, so the mover stays where the test puts it.
        rb->isKinematic = true;
        rb->useGravity = false;
        o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        // Tells whether the object still exists. The plain pointer may dangle after the frames
        // below, so it is used again only once this reference has been checked.
        const Ref<SceneObject> ref(o);
        RunFrames(2);
        o->transform.SetPosition({c.x, 0, 0});
        RunFrames(3);
        EXPECT_EQ(static_cast<bool>(ref), c.alive);
        if (ref) {
            EXPECT_EQ(o->activeSelf(), c.active);
            world().Destroy(o);
        }
        RunFrames(1);
    }
}

}  // namespace
