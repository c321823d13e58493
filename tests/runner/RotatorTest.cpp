// The rotator turns its object by its speed about each axis it is set to, forward or back.
#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "runner/Rotator.h"

namespace {

using RotatorTest = AppRun;

TEST_F(RotatorTest, TurnsBySpeedAboutItsAxesAndOppositeFlagsCancel) {
    struct Case {
        const char* what;
        bool forwardY, reverseY;
        float yaw;  // after one second at 30 degrees per second
    } cases[] = {{"forward", true, false, 30}, {"reverse", false, true, 330}, {"both", true, true, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SceneObject* o = world().CreateObject("Turning");
        auto* r = o->AddComponent<Rotator>();
        r->speed = 30;
        r->ForwardY = k.forwardY;
        r->ReverseY = k.reverseY;
        RunSeconds(1);
        const float yaw = o->transform.eulerAngles().y;
        EXPECT_NEAR(std::min(std::abs(yaw - k.yaw), 360 - std::abs(yaw - k.yaw)), 0, 0.6f) << yaw;
        world().Destroy(o);
    }
}

}  // namespace
