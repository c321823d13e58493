/*
 * Builds the loading cover by hand, with three images and a region callback, and steps it frame by
 * frame. The callback's answer decides which sprites the images get, and the fill then climbs from
 * zero to full. A second cover is built in the same world to check the other region.
 */
#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "screens/CanvasProtectionFirstTime.h"

namespace {

class FirstTimeCoverTest : public AppRun {
protected:
    // The build scope lives until the return, so images, sprites, callback and zero fills are all
    // set while it is open.
    CanvasProtectionFirstTime* Make(bool chinese) {
        World::BuildScope build;
        auto* obj = world().CreateObject("CanvasProtectionFirstTime");
        auto* c = obj->AddComponent<CanvasProtectionFirstTime>();
        c->imageProgression = world().CreateObject("p0", &obj->transform)->AddComponent<Image>();
        c->imageProgression1 = world().CreateObject("p1", &obj->transform)->AddComponent<Image>();
        c->imageProgression2 = world().CreateObject("p2", &obj->transform)->AddComponent<Image>();
        c->CN_Logo_Out = "cn_out";
        c->CN_Logo_In = "cn_in";
        c->WW_Logo_Out = "ww_out";
        c->WW_Logo_In = "ww_in";
        c->chineseVersion = [chinese] { return chinese; };
        c->imageProgression->SetFillAmount(0);
        c->imageProgression2->SetFillAmount(0);
        return c;
    }
};

TEST_F(FirstTimeCoverTest, FillsInSixtyOneStepsWithTheRegionsSpritesAndStaysUp) {
    auto* c = Make(false);
    RunFrames(1);
    EXPECT_EQ(c->imageProgression->sprite, "ww_out");
    EXPECT_EQ(c->imageProgression1->sprite, "ww_out");
    EXPECT_EQ(c->imageProgression2->sprite, "ww_in");
    const Color col = c->imageProgression2->color;
    for (float ch : {col.r, col.g, col.b}) {
        EXPECT_GE(ch, 0.3f);
        EXPECT_LE(ch, 1.0f);
    }
    EXPECT_EQ(col.a, 1);
    EXPECT_FLOAT_EQ(c->imageProgression->fillAmount(), 0.05f);

    // The first frame has already made one step, to a fill of 0.05. Frames that leave `time`
    // unchanged are not counted, so 61 means 60 further changes within the next 300 frames.
    int steps = 1;
    float last = c->time;
    for (int f = 0; f < 60 * 5; ++f) {
        RunFrames(1);
        if (c->time != last) {
            ++steps;
            last = c->time;
        }
    }
    EXPECT_EQ(steps, 61);
    EXPECT_FLOAT_EQ(c->imageProgression2->fillAmount(), 1);
    EXPECT_TRUE(c->gameObject()->activeSelf());

    auto* cn = Make(true);
    RunFrames(1);
    EXPECT_EQ(cn->imageProgression->sprite, "cn_out");
    EXPECT_EQ(cn->imageProgression2->sprite, "cn_in");
}

}  // namespace
