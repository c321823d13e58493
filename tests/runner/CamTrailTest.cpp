/*
 * Checks two small camera-side components through the objects and log lines they leave behind. The
 * trail decides on its first frame whether it stays active, then copies its target's x, z and
 * rotation and eases only its height. The camera trigger is checked purely by its log, which is
 * why that test empties the log for each case.
 */
#include <gtest/gtest.h>

#include "flow/Data.h"
#include "harness/AppRun.h"
#include "platform/core/Euler.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "runner/FollowObjSmooth_Trail.h"
#include "runner/TriggerCamRotate.h"

namespace {

class CamTrailTest : public AppRun {};

TEST_F(CamTrailTest, TrailLivesOnlyInTimeAttackMode) {
    struct Case {
        bool withData, timeAttack, active;
    };
    // Without a Data object the trail switches itself off, just as it does when the mode flag is
    // false.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "data " << c.withData << ", time attack " << c.timeAttack);
        World::Get().Reset();
        if (c.withData) world().CreateObject("Data")->AddComponent<Data>()->isTimeAttackMode = c.timeAttack;
        SceneObject* trail = world().CreateObject("Trail");
        trail->AddComponent<FollowObjSmooth_Trail>();
        RunFrames(1);
        EXPECT_EQ(trail->activeSelf(), c.active);
    }
}

TEST_F(CamTrailTest, TrailRidesWithTheTargetAndEasesToJustUnderItsHeight) {
    world().CreateObject("Data")->AddComponent<Data>()->isTimeAttackMode = true;
    SceneObject* target = world().CreateObject("Player");
    target->transform.SetPosition({1, 2, 3});
    target->transform.SetEulerAngles({0, 90, 0});
    SceneObject* trail = world().CreateObject("Trail");
    auto* follow = trail->AddComponent<FollowObjSmooth_Trail>();
    follow->objectToFollow = target;
    RunFrames(1);
    const glm::vec3 p = trail->transform.position();
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.z, 3.0f);
    EXPECT_GT(p.y, 0.0f);
    // The height starts at 0 and aims for 2 - 0.05 = 1.95, so after one frame it lies strictly
    // between them. X, Z and rotation are copied without easing and match exactly.
    EXPECT_LT(p.y, 1.95f);
    EXPECT_EQ(trail->transform.rotation(), target->transform.rotation());

    // Paused: it holds wherever the target goes.
    Time::timeScale = 0;
    target->transform.SetPosition({4, 2, 8});
    RunFrames(5);
    EXPECT_EQ(trail->transform.position(), p);

    Time::timeScale = 1;
    RunSeconds(1);
    EXPECT_NEAR(trail->transform.position().y, 1.95f, 1e-4f);
    // Once time runs again, x and z take the target's new place, which the paused frames had
    // ignored.
    EXPECT_EQ(trail->transform.position().x, 4.0f);
    EXPECT_EQ(trail->transform.position().z, 8.0f);
}

TEST_F(CamTrailTest, CamRotateTriggerOnlyReportsTheMainCamera) {
    for (const bool withCamera : {true, false}) {
        World::Get().Reset();
        // Clearing keeps the success line of the first pass from answering for the second, where
        // it must be absent.
        log.Clear();
        if (withCamera) {
            SceneObject* c = world().CreateObject("Main Camera");
            c->tag = "MainCamera";
            c->AddComponent<Camera>();
        }
        world().CreateObject("CamRotateZone")->AddComponent<TriggerCamRotate>();
        RunFrames(1);
        EXPECT_EQ(log.Contains("TRIGGER CAM ROTATE active on object CamRotateZone"), withCamera);
        EXPECT_EQ(log.Contains("TRIGGER CAM ROTATE Could not find main camera"), !withCamera);
    }
}

}  // namespace
