// The loading cover of the game scene: its bar fills as the level gets ready, from empty.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace {

using LoadingCoverScene = AppRun;

TEST_F(LoadingCoverScene, TheBarFillsFromEmptyUntilTheCoverLifts) {
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    // Looks the bar up afresh on each call, because the cover leaves the scene during the test;
    // null then means it has lifted.
    const auto fill = [&]() -> Image* {
        SceneObject* o = world().Find("CanvasCover/PanelProtectionLag/ProgressBar/Fill");
        return o ? o->GetComponent<Image>() : nullptr;
    };
    // Checked first, since a missing bar would pass for a lifted cover below.
    ASSERT_NE(fill(), nullptr);
    EXPECT_EQ(fill()->type, Image::Type::Filled);
    EXPECT_LT(fill()->fillAmount(), 0.5f);
    float last = fill()->fillAmount();
    bool grew = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            Image* f = fill();
            if (!f) return true;  // lifted
            // One rise between two polls is enough and later drops don't undo it: 0.2, 0.2, 0.3
            // sets it on the third.
            grew = grew || f->fillAmount() > last;
            last = f->fillAmount();
            return false;
        },
        600));
    EXPECT_TRUE(grew);
}

}  // namespace
