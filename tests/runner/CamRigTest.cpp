/*
 * Drives a hand-built camera rig frame by frame and checks where it ends up: the follow with its
 * dead zones and X lock, the dolly's distance, the pose taken on the ready event, the focus switch
 * and the end turn towards the horizon. A test builds the rig, sets fields or moves the target,
 * runs frames and then reads transforms and smoothing velocities. The first frame matters, because
 * it runs the mover's set-up and overwrites some fields, so values that must last are set after
 * it. Table-driven tests reset the world for each case, so rigs and velocities do not carry over.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "harness/AppRun.h"
#include "platform/core/Euler.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"
#include "runner/CamRig.h"
#include "runner/LevelBuilder.h"

namespace {

class CamRigTest : public AppRun {};

// Two rotations agree when they carry the axes to the same places.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b, float tol = 1e-5f) {
    // Rotated axes are compared instead of quaternion components, because q and -q describe the
    // same rotation and a component check would reject one of them. Three axes are enough to fix a
    // rotation completely.
    for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
        EXPECT_LT(glm::length(a * axis - b * axis), tol);
}

TEST_F(CamRigTest, FirstFrameTakesTheStackMiddleAndWidensTheView) {
    CamRig r = CamRig::Build();
    // Both fields are set before the first frame to show what it does with them: the added view
    // angle is applied once, 60 + 5 = 65, while the smoothing time of 0.7 is replaced by 0.1.
    r.mover->camAddedFOV = 5;
    r.mover->camSmoothTime = 0.7f;
    // This must come before the first frame, since the pivot position found there is the one that
    // ResetCamPosAfterFalling restores later.
    r.yPivot->transform.SetLocalPosition({0, 4, 1});
    RunFrames(1);
    EXPECT_TRUE(r.mover->following);
    EXPECT_EQ(r.mover->objectToFollow.get(), r.target);
    EXPECT_EQ(r.mover->cam.get(), r.camera);
    EXPECT_FLOAT_EQ(r.camera->fieldOfView, 65);
    EXPECT_FLOAT_EQ(r.mover->camSmoothTime, 0.1f);

    // A fall moves the turn pivot; the revive puts it back.
    r.yPivot->transform.SetLocalPosition({0, -3, 0});
    r.mover->ResetCamPosAfterFalling();
    EXPECT_EQ(r.yPivot->transform.localPosition(), glm::vec3(0, 4, 1));
}

TEST_F(CamRigTest, OneStepFromRestMatchesTheReferenceVector) {
    // Offset 1, velocity 0, smoothing 0.1 s, one 1/60 s frame.
    CamRig r = CamRig::Build();
    // The target stands at x = 3 and the dead zone reaches 2 to each side, so the wanted offset is
    // 3 - 2 = 1. Y and Z have no offset and must stay at exactly zero.
    r.mover->xMargin = 2;
    r.target->transform.SetPosition({3, 0, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(r.mover->offsetX, 1.0f);
    // The numbers follow from critically damped smoothing. With omega = 2 / 0.1 = 20, x = 20 / 60
    // = 1/3 and the decay is 1 / (1 + x + 0.48x^2 + 0.235x^3) = 0.716656. The position is then 1 -
    // (4/3) * 0.716656 = 0.044459 and the velocity (20/3) * 0.716656 = 4.777704.
    EXPECT_NEAR(r.root->transform.position().x, 0.044459f, 1e-6f);
    EXPECT_NEAR(r.mover->yVelocity1, 4.777704f, 1e-5f);
    EXPECT_EQ(r.root->transform.position().y, 0.0f);
    EXPECT_EQ(r.root->transform.position().z, 0.0f);
}

TEST_F(CamRigTest, DeadZonesAndTheXLockShapeTheWantedOffsets) {
    struct Case {
        const char* what;
        glm::vec3 target, margins;
        float horizontalOffset;
        bool lockedX;
        float lockedXCamPos;
        glm::vec3 offsets;
    };
    // An offset is the part of the distance that sticks out of the dead zone, with its sign kept.
    // The horizontal offset is added first: 1.5 + 0.5 = 2 just touches a margin of 2 and gives 0,
    // while -3 + 0.5 = -2.5 gives -0.5. The lock replaces all this with lockedXCamPos minus the
    // rig's x, here 4 - 0 = 4.
    const Case cases[] = {
        {"inside every dead zone", {1.5f, -0.5f, 2}, {2, 1, 2}, 0.5f, false, 0, {0, 0, 0}},
        {"right of the X zone", {3, 0, 0}, {2, 0, 0}, 0, false, 0, {1, 0, 0}},
        {"left of the X zone", {-3, 0, 0}, {2, 0, 0}, 0, false, 0, {-1, 0, 0}},
        {"horizontal offset outside", {-3, 0, 0}, {2, 0, 0}, 0.5f, false, 0, {-0.5f, 0, 0}},
        {"above and behind", {0, 2.5f, -4}, {0, 1, 1}, 0, false, 0, {0, 1.5f, -3}},
        {"below and ahead", {0, -2.5f, 4}, {0, 1, 1}, 0, false, 0, {0, -1.5f, 3}},
        {"locked X ignores the zone", {0.5f, 0, 0}, {2, 0, 0}, 0.5f, true, 4, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Get().Reset();
        CamRig r = CamRig::Build();
        r.mover->xMargin = c.margins.x;
        r.mover->yMargin = c.margins.y;
        r.mover->zMargin = c.margins.z;
        r.target->transform.SetPosition(c.target);
        RunFrames(1);  // the first frame's Start clears the horizontal offset
        r.mover->horizontalOffset = c.horizontalOffset;
        r.mover->lockedX = c.lockedX;
        r.mover->lockedXCamPos = c.lockedXCamPos;
        // The first frame may already have moved the rig and built up speed. Putting position and
        // velocities back to zero makes the second frame a single step from rest at the origin,
        // which the expected offsets assume.
        r.root->transform.SetPosition(glm::vec3(0));
        r.mover->yVelocity1 = r.mover->yVelocity2 = r.mover->yVelocity3 = 0;
        RunFrames(1);
        EXPECT_FLOAT_EQ(r.mover->offsetX, c.offsets.x);
        EXPECT_FLOAT_EQ(r.mover->offsetY, c.offsets.y);
        EXPECT_FLOAT_EQ(r.mover->offsetZ, c.offsets.z);
        const glm::vec3 moved = r.root->transform.position();
        for (int a = 0; a < 3; ++a) {
            // Each axis moves a share of its offset, in its direction, and none without one.
            if (c.offsets[a] == 0) {
                EXPECT_EQ(moved[a], 0.0f) << "axis " << a;
            } else {
                // Dividing by the offset checks the direction too, since a move the wrong way
                // gives a negative share. From rest, one frame at 0.1 s smoothing covers about
                // 0.044 of the offset, well below the 0.1 limit.
                EXPECT_GT(moved[a] / c.offsets[a], 0.0f) << "axis " << a;
                EXPECT_LT(moved[a] / c.offsets[a], 0.1f) << "axis " << a;
            }
        }
    }
}

TEST_F(CamRigTest, FollowStopsWithoutTargetOrWhenNotFollowing) {
    CamRig r = CamRig::Build();
    r.target->transform.SetPosition({0, 0, 5});
    RunFrames(10);
    const float z = r.root->transform.position().z;
    EXPECT_GT(z, 0.0f);

    r.mover->following = false;
    RunFrames(5);
    // The comparison is exact: the rig was still free to move on the frame before, so any leftover
    // smoothing speed that leaked through would show here.
    EXPECT_EQ(r.root->transform.position().z, z);

    r.mover->following = true;
    Destroy(r.target);
    RunFrames(1);  // the destroy takes effect at the end of this frame
    // The reference is read after the frame that removes the target, because the rig may still
    // follow during that frame. Only the frames after it have to leave the rig where it is.
    const float zGone = r.root->transform.position().z;
    RunFrames(5);
    EXPECT_EQ(r.root->transform.position().z, zGone);
}

TEST_F(CamRigTest, TimeScaleZeroHoldsRigAndDollyAndResumesFromTheStoredVelocity) {
    // Rig A runs 12 frames, is frozen for 20 and resumes for 1; rig B runs 13 frames straight.
    // Both must end at the same place: the pause keeps the velocities and changes nothing else.
    struct Pose {
        glm::vec3 rig;
        float dollyZ;
    };
    auto build = [] {
        CamRig r = CamRig::Build();
        // With half a unit per puck, the 8 pucks set later move the dolly's goal from -10 to -6,
        // so the dolly is in motion when the pause comes.
        r.dolly->offsetPerPuck = 0.5f;
        r.target->transform.SetPosition({0, 2, 6});
        return r;
    };
    auto pose = [](const CamRig& r) { return Pose{r.root->transform.position(), r.camObj->transform.localPosition().z}; };

    CamRig a = build();
    RunFrames(1);
    // Both rigs get their pucks right after their first frame. Rig A then has 1 + 11 frames before
    // the pause and one after it, rig B 1 + 12, so each runs the same sequence of moving frames.
    a.dolly->SetPuckNum(8);
    RunFrames(11);
    const Pose before = pose(a);
    const float v2 = a.mover->yVelocity2, v3 = a.mover->yVelocity3, vz = a.dolly->yVelocity;
    // The velocities must not be zero here. If rig or dolly had already settled, holding still
    // would prove nothing about the pause.
    ASSERT_NE(v3, 0.0f);
    ASSERT_NE(vz, 0.0f);

    Time::timeScale = 0;
    RunFrames(20);
    const Pose frozen = pose(a);
    EXPECT_EQ(frozen.rig, before.rig);
    EXPECT_EQ(frozen.dollyZ, before.dollyZ);
    EXPECT_EQ(a.mover->yVelocity2, v2);
    EXPECT_EQ(a.mover->yVelocity3, v3);
    EXPECT_EQ(a.dolly->yVelocity, vz);
    Time::timeScale = 1;
    RunFrames(1);
    const Pose resumed = pose(a);

    World::Get().Reset();
    CamRig b = build();
    RunFrames(1);
    b.dolly->SetPuckNum(8);
    RunFrames(12);
    const Pose straight = pose(b);
    // Equality is exact because both rigs do the same float operations in the same order. The
    // poses are plain copies of numbers, so rig A is no longer read after the reset.
    EXPECT_EQ(resumed.rig, straight.rig);
    EXPECT_EQ(resumed.dollyZ, straight.dollyZ);
}

TEST_F(CamRigTest, DollySettlesOnTheSumOfItsTermsWithLocalXYAtZero) {
    struct Case {
        int pucks;
        float pattern, special, z;
    };
    // The resting Z is -10 + 0.5 * pucks + pattern + special. For the last row that is -10 + 3 + 8
    // - 8 = -7.
    const Case cases[] = {
        {0, 0, 0, -10}, {4, 0, 0, -8}, {0, -50, 0, -60}, {0, 2, -8, -16}, {6, 8, -8, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pucks << " pucks, pattern " << c.pattern << ", special " << c.special);
        World::Get().Reset();
        CamRig r = CamRig::Build();
        // X and Y start off centre so that the first frame has something to clear. Z is what that
        // frame stores as the default, so it has to be in place beforehand.
        r.camObj->transform.SetLocalPosition({1, 2, -10});
        r.dolly->offsetPerPuck = 0.5f;
        RunFrames(1);
        EXPECT_FLOAT_EQ(r.dolly->defaultLocalZ, -10);
        EXPECT_EQ(r.camObj->transform.localPosition().x, 0.0f);
        EXPECT_EQ(r.camObj->transform.localPosition().y, 0.0f);
        r.dolly->SetPuckNum(c.pucks);
        r.dolly->SetPatternOffsetZ(c.pattern);
        r.dolly->SetSpecialOffsetZ(c.special);
        RunSeconds(3);
        EXPECT_NEAR(r.camObj->transform.localPosition().z, c.z, 1e-4f);
    }
    EXPECT_TRUE(log.Contains("CAMLOCALZ >>> patternOffsetZ = 0"));
    EXPECT_TRUE(log.Contains("CAMLOCALZ : SET PATTERN OFFSET Z"));
    EXPECT_TRUE(log.Contains("CAMLOCALZ : SET SPECIAL offset Z "));
}

// The ready-time pose for each kind of level and configuration.
TEST_F(CamRigTest, ReadyTimePoseTiltShiftAndXLock) {
    struct Case {
        const char* what;
        bool zoo;
        float rotX, rotY;
        bool preventXLock;
        // Expected.
        glm::vec3 xPivotEuler, yPivotEuler;
        bool lockedX;
    };
    const glm::vec3 refEuler{35, 0, 0}, zooEuler{50, 0, 0};
    // The expected angles are world rotations. In the second row the Y pivot goes from 10 to 10 +
    // 30 = 40, yet its child, the X pivot, ends at a world turn of 30. In the third row 0.005 and
    // -0.01 still count as no tilt, because the limit of 0.01 is inclusive, and the -0.01 is not
    // added to the Y pivot.
    const Case cases[] = {
        {"ordinary, no tilt: reference pose", false, 0, 0, false, refEuler, {0, 10, 0}, true},
        {"ordinary, tilt and turn", false, 20, 30, false, {20, 30, 0}, {0, 40, 0}, true},
        {"zoo, no tilt: zoo pose, never locked", true, 0.005f, -0.01f, false, zooEuler, {0, 10, 0}, false},
        {"zoo, with tilt: zoo pose skipped", true, 20, 0, false, {20, 0, 0}, {0, 10, 0}, true},
        {"locks prevented", false, 0, 0, true, refEuler, {0, 10, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Get().Reset();
        SceneObject* builderObj = World::Get().CreateObject("LevelBuilder");
        auto* builder = builderObj->AddComponent<LevelBuilder>();
        builder->SetEnabled(false);  // keeps its level type as set here; no build
        builder->lvType = c.zoo ? LevelBuilder::LevelType::Zoo : LevelBuilder::LevelType::Normal;

        CamRig r = CamRig::Build();
        SceneObject* ref = World::Get().CreateObject("CamRefRot");
        ref->transform.SetEulerAngles(refEuler);
        SceneObject* zoo = World::Get().CreateObject("CamZoo");
        zoo->transform.SetLocalPosition({0, 7, -3});
        zoo->transform.SetEulerAngles(zooEuler);
        r.mover->cam_RefRot = ref;
        r.mover->cam_PosRot_ZooMap = zoo;
        r.mover->rotateCamX = c.rotX;
        r.mover->rotateCamY = c.rotY;
        r.mover->camLateralOffset = 2;
        r.mover->preventXLock = c.preventXLock;
        r.yPivot->transform.SetLocalEulerAngles({0, 10, 0});
        r.xPivot->transform.SetLocalEulerAngles({5, 0, 0});
        RunFrames(1);
        // Set to a value other than zero so that the handler's reset to 0 can be seen. It comes
        // after the first frame, and the pivot position is also read before the event moves it.
        r.mover->lockedXCamPos = 9;
        const glm::vec3 pivotBefore = r.xPivot->transform.localPosition();

        AdsManager::corvidaAdsReady.Raise();
        ExpectSameRotation(r.xPivot->transform.rotation(), EulerToQuat(c.xPivotEuler));
        ExpectSameRotation(r.yPivot->transform.rotation(), EulerToQuat(c.yPivotEuler));
        EXPECT_EQ(r.mover->lockedX, c.lockedX);
        EXPECT_EQ(r.mover->lockedXCamPos, 0.0f);
        // The shift runs along the pivot's own right axis, from the zoo position in the zoo pose.
        const bool zooPose = c.zoo && std::fabs(c.rotX) <= 0.01f && std::fabs(c.rotY) <= 0.01f;
        // Taking the zoo pose turns X locking off for good, so the flag ends up true even where
        // the case left it false.
        EXPECT_EQ(r.mover->preventXLock, c.preventXLock || zooPose);
        const glm::vec3 start = zooPose ? glm::vec3(0, 7, -3) : pivotBefore;
        // The pivot's local position is measured in the Y pivot's space, while right() is a world
        // direction. The difference is therefore turned into world space through the parent before
        // it is compared with a shift of 2 units.
        const glm::vec3 shiftWorld = r.yPivot->transform.TransformDirection(r.xPivot->transform.localPosition() - start);
        EXPECT_NEAR(glm::length(shiftWorld - 2.0f * r.xPivot->transform.right()), 0.0f, 1e-5f);
    }
}

TEST_F(CamRigTest, ReadyEventReachesOnlyAnEnabledRigAndTheLockPullsXToTheCentreLine) {
    CamRig r = CamRig::Build();
    r.root->transform.SetPosition({3, 0, 0});
    r.target->transform.SetPosition({3, 0, 0});
    RunFrames(1);

    // The raise is repeated with the mover disabled and then enabled, so the first one shows that
    // a disabled mover does not react to the event.
    r.mover->SetEnabled(false);
    AdsManager::corvidaAdsReady.Raise();
    EXPECT_FALSE(r.mover->lockedX);

    r.mover->SetEnabled(true);
    AdsManager::corvidaAdsReady.Raise();
    EXPECT_TRUE(r.mover->lockedX);
    RunSeconds(2);
    // The target is still at x = 3, so only the lock position of 0 can have drawn the rig back to
    // the centre.
    EXPECT_NEAR(r.root->transform.position().x, 0.0f, 1e-3f);
}

TEST_F(CamRigTest, FocusPointTakesTheFollowWhenPresentAndTheSmoothingSlowsEitherWay) {
    for (const bool withPoint : {false, true}) {
        SCOPED_TRACE(withPoint ? "with a focus point" : "without a focus point");
        World::Get().Reset();
        CamRig r = CamRig::Build();
        SceneObject* focus = nullptr;
        if (withPoint) {
            // Nothing hands this object to the mover, which has to find it in the world when asked
            // to focus. Without one it keeps the stack target, but the smoothing time still goes
            // from 0.1 to 0.3.
            focus = World::Get().CreateObject("Chest");
            focus->tag = "CamFocusPoint";
        }
        RunFrames(1);
        r.mover->FocusOnOtherObject();
        EXPECT_EQ(r.mover->objectToFollow.get(), withPoint ? focus : r.target);
        EXPECT_FLOAT_EQ(r.mover->camSmoothTime, 0.3f);
    }
}

// The turn counts frames: 101 blends from p = 0 whatever the frame time, then it lets go.
TEST_F(CamRigTest, HorizonTurnReachesItsGoalAfterAHundredFramesAtAnyFrameTime) {
    for (const float dt : {1.0f / 60.0f, 1.0f / 15.0f}) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        World::Get().Reset();
        CamRig r = CamRig::Build();
        SceneObject* goal = World::Get().CreateObject("EndSeqRefRot");
        goal->transform.SetEulerAngles({-10, 0, 0});
        r.mover->EndSeq_RefRot = goal;
        r.xPivot->transform.SetEulerAngles({40, 0, 0});
        // One frame runs first so that the mover's set-up is done before the turn is started.
        World::Get().Frame(dt);

        // The call itself makes the blend at p = 0, which is why the pivot still reads 40 right
        // after it. The 99 frames that follow bring the count to 100 blends, one short of the
        // goal. The whole turn lasts about 1.7 s at 1/60 and 6.7 s at 1/15.
        ASSERT_TRUE(r.mover->RotateCamToSeeHorizon());
        ExpectSameRotation(r.xPivot->transform.rotation(), EulerToQuat({40, 0, 0}));
        for (int i = 0; i < 99; ++i) World::Get().Frame(dt);
        EXPECT_GT(Rotation::Angle(r.xPivot->transform.rotation(), goal->transform.rotation()), 0.1f);
        World::Get().Frame(dt);  // the hundredth step lands on the goal
        ExpectSameRotation(r.xPivot->transform.rotation(), goal->transform.rotation(), 1e-4f);

        // The routine is over: nothing writes the pivot any more.
        r.xPivot->transform.SetRotation(glm::quat(1, 0, 0, 0));
        World::Get().Frame(dt);
        World::Get().Frame(dt);
        ExpectSameRotation(r.xPivot->transform.rotation(), glm::quat(1, 0, 0, 0));
    }
}

}  // namespace
