// The general-purpose scene components: spinners, fixed and camera-facing rotations, timed
// destruction, the tag-keyed object pool and the debug time-scale keys.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "harness/InputDriver.h"
#include "platform/assets/PooledObject.h"
#include "platform/core/Euler.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "runner/AutoDestroy.h"
#include "runner/DestroyCanvas.h"
#include "runner/LookAtCamera.h"
#include "runner/ObjectPooler.h"
#include "runner/PauseSlomo.h"
#include "runner/RotateAnimator.h"
#include "runner/Rotator.h"
#include "runner/SetRotation.h"

namespace {

// Exercises small scene components through what can be observed from outside: rotations, whether
// an object still exists, pool contents, log lines and the time scale. Calls such as Turn and
// SpawnFromPool act at once, while the timed components need frames or seconds to run after their
// fields are set. Where a component starts work on being enabled, its object is switched off until
// the fields are filled in. The rotation checks share two helpers, one to build the expected turn
// and one to compare.
class SceneHelpers : public AppRun {};

// Equal rotations, whichever sign the quaternions carry.
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, so the size of the dot product is compared with 1. It is the
    // cosine of half the angle between them, and 1e-5 lets through a difference of about half a
    // degree.
    if (std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ: " << glm::dot(a, b);
}

// The axis must have unit length, and the angle is turned into radians for angleAxis.
glm::quat AboutAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

TEST_F(SceneHelpers, RotatorTurnsInItsOwnSpaceForwardThenReverseInAxisOrder) {
    const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    struct Case {
        const char* name;
        bool fx, fy, fz, rx, ry, rz;
        glm::quat expected;  // after one turn of 90 degrees
    };
    // The right-hand factor acts in the space already turned by the left one, so the order of the
    // products is the order of the turns. Swapping them would give another rotation whenever the
    // axes differ.
    const Case cases[] = {
        {"forward Y", false, true, false, false, false, false, AboutAxis(90, Y)},
        {"forward and reverse Y stand still", false, true, false, false, true, false, glm::quat(1, 0, 0, 0)},
        {"X then Y, each in the turned space", true, true, false, false, false, false,
         AboutAxis(90, X) * AboutAxis(90, Y)},
        {"forward Z then reverse X", false, false, true, true, false, false,
         AboutAxis(90, Z) * AboutAxis(-90, X)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* r = world().CreateObject(c.name)->AddComponent<Rotator>();
        r->ForwardX = c.fx, r->ForwardY = c.fy, r->ForwardZ = c.fz;
        r->ReverseX = c.rx, r->ReverseY = c.ry, r->ReverseZ = c.rz;
        // Turn is called directly and no frame runs before the check, so the result is exactly one
        // step of 90 degrees with no speed or frame time in it.
        r->Turn(90);
        EXPECT_TRUE(SameRotation(r->transform().localRotation(), c.expected));
    }
    // Each frame turns by speed x frame time.
    auto* spinner = world().CreateObject("Spinner")->AddComponent<Rotator>();
    // 90 degrees a second over 60 frames of a sixtieth each makes a single quarter turn.
    spinner->speed = 90;
    spinner->ForwardY = true;
    RunFrames(60);
    EXPECT_TRUE(SameRotation(spinner->transform().localRotation(), AboutAxis(90, Y)));
}

TEST_F(SceneHelpers, RotateAnimatorTurnsForEverWhileEnabledAndStopsWhereItIs) {
    SceneObject* o = world().CreateObject("Wheel");
    // Adding the component to an active object would enable it before its duration and auto-start
    // are set, so the object is activated only afterwards.
    o->SetActive(false);
    auto* spin = o->AddComponent<RotateAnimator>();
    spin->_rotateDuration = 2;
    spin->_autoStart = true;
    o->SetActive(true);
    RunSeconds(1.0);
    // A turn of 2 seconds is 180 degrees a second. The next check comes at 3.5 seconds in all,
    // which makes 630 degrees and reads as 270.
    EXPECT_NEAR(o->transform.localEulerAngles().z, 180, 1);
    RunSeconds(2.5);  // past the first turn, a quarter into the second
    EXPECT_NEAR(o->transform.localEulerAngles().z, 270, 1);
    o->SetActive(false);
    const glm::quat stopped = o->transform.localRotation();
    o->SetActive(true);
    // Activating the object again would start the spin anew, so it is stopped before a frame can
    // run. The half second that follows must leave the rotation where it was.
    spin->StopAnimate();
    RunSeconds(0.5);
    EXPECT_TRUE(SameRotation(o->transform.localRotation(), stopped));
}

TEST_F(SceneHelpers, FixedRotationAndBillboardHoldWhateverTheirParentsDo) {
    SceneObject* parent = world().CreateObject("Parent");
    // The parent is turned about two axes, so a child that set its local rotation instead of its
    // world rotation would be caught.
    parent->transform.SetEulerAngles({0, 70, 20});
    auto* fixed = world().CreateObject("Fixed", &parent->transform)->AddComponent<SetRotation>();
    fixed->rotation = {0, 45, 0};
    SceneObject* camObj = world().CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<Camera>();
    camObj->transform.SetPosition({0, 10, -10});
    auto* board = world().CreateObject("Board", &parent->transform)->AddComponent<LookAtCamera>();
    board->transform().SetPosition({3, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(SameRotation(fixed->transform().rotation(), EulerToQuat({0, 45, 0})));
    const glm::vec3 toCamera = glm::normalize(glm::vec3(0, 10, -10) - glm::vec3(3, 0, 0));
    // Both vectors have unit length, so a dot product of 1 means that the board's forward axis
    // points from the board to the camera.
    EXPECT_NEAR(glm::dot(board->transform().forward(), toCamera), 1, 1e-4);
    // The camera goes: the billboard keeps its last turn.
    World::Get().Destroy(camObj);
    RunFrames(2);
    EXPECT_NEAR(glm::dot(board->transform().forward(), toCamera), 1, 1e-4);
}

TEST_F(SceneHelpers, TimedDestructionTakesItsObjectAfterItsDelay) {
    SceneObject* autoObj = world().CreateObject("Auto");
    autoObj->AddComponent<AutoDestroy>()->delay = 0.5f;
    SceneObject* canvas = world().CreateObject("Canvas");
    canvas->AddComponent<DestroyCanvas>();
    // A Ref turns false once its object is destroyed, so it can be tested at a time when the raw
    // pointers would dangle.
    const Ref<SceneObject> a(autoObj), c(canvas);
    RunSeconds(0.45);
    EXPECT_TRUE(a);
    RunSeconds(0.1);
    EXPECT_FALSE(a);
    // 0.55 seconds have already passed, so this brings the total to 0.05 before the canvas is due,
    // and the next 0.1 takes it 0.05 past.
    RunSeconds(DestroyCanvas::kDelay - 0.6);
    EXPECT_TRUE(c);
    RunSeconds(0.1);
    EXPECT_FALSE(c);
}

// A pooled copy that counts its wakes and spawns and remembers where it was at its enable.
class PooledProbe : public Component, public PooledObject {
public:
    int enables = 0, spawns = 0;
    glm::vec3 positionAtEnable{0};
    void OnEnable() override {
        ++enables;
        // Kept at each enable and not updated by later moves, so it shows whether the object was
        // placed before or after it was woken.
        positionAtEnable = transform().position();
    }
    void OnObjectSpawn() override { ++spawns; }
};

TEST_F(SceneHelpers, APoolHandsOutItsCopiesInTurnWokenPlacedAndToldOfTheSpawn) {
    int made = 0;
    // The pool calls this factory for each copy. The running number names the copies in the order
    // they are made, which is how the test recognises them later.
    auto probe = [&made](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Copy" + std::to_string(++made), parent);
        o->AddComponent<PooledProbe>();
        return o;
    };
    auto* pooler = world().CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    // The pools are filled in after the component is added and before the first frame, which is
    // when the copies get made. The Instance pointer is set earlier, as soon as the component
    // exists.
    pooler->pools = {{"Points", probe, 3}, {"Points", probe, 2}, {"Sparks", probe, 1}};
    EXPECT_EQ(ObjectPooler::Instance.get(), pooler);
    RunFrames(1);
    // Three for the first "Points" and one for "Sparks": the duplicate is turned down before any
    // of its two copies is made.
    EXPECT_EQ(made, 4);  // the second pool under "Points" is refused
    EXPECT_TRUE(log.Contains("Pool with Points already exists"));
    for (const auto& o : pooler->poolDictionnary["Points"]) EXPECT_FALSE(o->activeSelf());

    std::vector<std::string> order;
    // Four requests go to a pool of three, so the last one takes Copy1 back although it is still
    // in use. A caller must not count on keeping a copy for good.
    for (int i = 0; i < 4; ++i) {
        SceneObject* o = pooler->SpawnFromPool("Points", {1, 2, float(i)}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(o, nullptr);
        order.push_back(o->name);
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->transform.position(), glm::vec3(1, 2, float(i)));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Copy1", "Copy2", "Copy3", "Copy1"}));
    auto* first = world().Find("Copy1")->GetComponent<PooledProbe>();
    EXPECT_EQ(first->spawns, 2);
    EXPECT_EQ(first->enables, 3);  // at its making, then at each spawn though it was still out
    // The second spawn of Copy1 was for (1, 2, 3). At that enable it still stood where the first
    // spawn had put it, at z = 0.
    EXPECT_EQ(first->positionAtEnable, glm::vec3(1, 2, 0));  // enabled before it is placed

    // An unknown tag gives null and a log line, so callers have to check the result.
    EXPECT_EQ(pooler->SpawnFromPool("Nothing", {}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(log.Contains("Pool with Nothing doesn't exist"));
    // A copy destroyed elsewhere leaves the pool; an emptied pool hands out nothing.
    World::Get().Destroy(pooler->poolDictionnary["Sparks"].front().get());
    RunFrames(1);
    // "Sparks" held a single copy, so losing it leaves the pool empty; the answer is null, not a
    // pointer to the destroyed object.
    EXPECT_EQ(pooler->SpawnFromPool("Sparks", {}, glm::quat(1, 0, 0, 0)), nullptr);
}

TEST_F(SceneHelpers, PauseAndSlowMotionKeysToggleTheTimeScale) {
    struct Case {
        float scale, afterP, afterS;
    };
    // A scale below 1 goes back to 1 with either key, even at 0.9. From 1 upwards P gives 0 and S
    // gives 0.1, so 2 behaves like 1.
    const Case cases[] = {{1, 0, 0.1f}, {0, 1, 1}, {0.1f, 1, 1}, {0.9f, 1, 1}, {2, 0, 0.1f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PauseSlomo::AfterPause(c.scale), c.afterP) << c.scale;
        EXPECT_FLOAT_EQ(PauseSlomo::AfterSlowMotion(c.scale), c.afterS) << c.scale;
    }
#if SLIDESTACK_DEBUG_KEYS
    world().CreateObject("PauseSlomo")->AddComponent<PauseSlomo>();
    InputDriver::PressKey(Key::S);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    // From slow motion P returns to full speed first; it takes the second press to pause.
    InputDriver::PressKey(Key::P);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    InputDriver::PressKey(Key::P);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
#endif
}

}  // namespace
