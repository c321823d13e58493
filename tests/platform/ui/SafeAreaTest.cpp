// A control carrying a SafeAreaLift stays above the safe area's bottom edge, under scaled parents,
// and goes back to its laid-out place when the room returns, also after a tween moved it.
#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"

namespace {

class SafeAreaFit : public AppRun {
protected:
    // A 100-unit-high control centred at height y, under a panel scaled by `scale` from the
    // canvas's bottom-left corner.
    SafeAreaLift* Control(float y, float scale) {
        SceneObject* canvas = world().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->StretchFull();
        SceneObject* panel = world().CreateObject("Panel", &canvas->transform);
        auto* prt = panel->AddComponent<RectTransform>();
        prt->StretchFull();
        prt->pivot = glm::vec2(0);
        panel->transform.SetLocalScale({scale, scale, 1});
        SceneObject* o = world().CreateObject("Control", &panel->transform);
        rt_ = o->AddComponent<RectTransform>();
        rt_->anchorMin = rt_->anchorMax = glm::vec2(0);
        rt_->anchoredPosition = {540, y};
        rt_->sizeDelta = {300, 100};
        return o->AddComponent<SafeAreaLift>();
    }
    float Bottom() const { return rt_->CanvasRect().min.y; }
    RectTransform* rt_ = nullptr;
};

}  // namespace

TEST_F(SafeAreaFit, ALowControlRisesJustClearOfTheEdgeAndComesBack) {
    struct Case {
        float y, scale;
        float lifted;  // its bottom while the edge is at 140, in canvas units
        float placed;  // its bottom with the edge at 0
    } cases[] = {
        {110, 1, 156, 60},     // under the edge: lifted to the edge and the margin
        {300, 1, 250, 250},    // already clear: left alone
        {110, 0.5f, 156, 30},  // a scaled parent: lifted by canvas units, not the parent's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y + c.scale);
        world().Reset();
        SafeAreaLift* lift = Control(c.y, c.scale);
        SafeArea::bottom = 140;
        RunFrames(1);
        EXPECT_NEAR(Bottom(), c.lifted, 0.01f);
        SafeArea::bottom = 0;
        RunFrames(1);
        EXPECT_NEAR(Bottom(), c.placed, 0.01f);
        EXPECT_EQ(lift->lift(), 0);
    }
}

TEST_F(SafeAreaFit, APlacementMadeWhileLiftedIsTheNewLaidOutPlace) {
    Control(110, 1);
    SafeArea::bottom = 140;
    RunFrames(1);
    rt_->anchoredPosition.y = 70;  // a tween slides it down meanwhile
    RunFrames(1);
    EXPECT_NEAR(Bottom(), 156, 0.01f);
    SafeArea::bottom = 0;
    RunFrames(1);
    EXPECT_NEAR(Bottom(), 20, 0.01f);
}
