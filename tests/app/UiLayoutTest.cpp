// Where the canvas lands in a framebuffer, and a click at a pixel reaching the widget drawn there.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include "app/overlay/ServiceOverlay.h"
#include "app/render/UiLayout.h"
#include "app/window/InputRouter.h"
#include "harness/AppRun.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

TEST(CanvasViewport, FitsWithItsAspectKept) {
    struct Case {
        int w, h;
        float scale;
        glm::vec2 offset;
    };
    for (const Case& c : {Case{540, 960, 0.5f, {0, 0}}, Case{1080, 1920, 1, {0, 0}},
                          Case{1000, 960, 0.5f, {230, 0}},      // wide: bars left and right
                          Case{540, 1200, 0.5f, {0, 120}}}) {   // tall: bars above and below
        const CanvasViewport v = CanvasViewport::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(v.offset, c.offset) << c.w << "x" << c.h;
        // Canvas corners: bottom-left at the bottom of the drawn area, top-right at its top.
        EXPECT_EQ(v.ToPixels({0, 0}), glm::vec2(c.offset.x, c.h - c.offset.y));
        EXPECT_EQ(v.ToPixels({1080, 1920}), glm::vec2(c.w - c.offset.x, c.offset.y));
        EXPECT_EQ(v.ToCanvas(v.ToPixels({270, 1500})), glm::vec2(270, 1500));
    }
}

class PixelClicks : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        SceneObject* canvas = world().CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        SceneObject* b = world().CreateObject("Button", &canvas->transform);
        auto* rt = b->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {200, 100};  // canvas (0,0)-(200,100): the bottom-left corner
        b->AddComponent<Image>();
        b->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    // A click at a framebuffer pixel of a window `w` x `h`, as the front end routes it.
    void ClickPixel(int w, int h, glm::vec2 px) {
        const CanvasViewport vp = CanvasViewport::Fit(w, h);
        router.SetViewport(vp, glm::vec2(1));
        router.Tap(vp.ToCanvas(px));
        RunFrames(1);
    }
    int clicks = 0;
    ServiceOverlay overlay;
    InputRouter router{overlay};
};

TEST_F(PixelClicks, ReachTheWidgetUnderThePixel) {
    ClickPixel(540, 960, {50, 940});  // canvas (100, 40)
    EXPECT_EQ(clicks, 1);
    ClickPixel(540, 960, {50, 900});  // canvas (100, 120): above the button
    EXPECT_EQ(clicks, 1);
    ClickPixel(1000, 960, {280, 940});  // the same spot with bars beside the canvas
    EXPECT_EQ(clicks, 2);
    ClickPixel(1000, 960, {50, 940});  // in the bar, left of the canvas
    EXPECT_EQ(clicks, 2);
}
#endif
