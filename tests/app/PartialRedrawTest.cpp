// A frame that redraws only what changed since the frame before shows the pixels a whole redraw
// shows: level 1 played offscreen at low quality by real swipes, each frame checked now and then
// against the same frame drawn whole.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/render/Presenter.h"
#include "app/window/OffscreenContext.h"
#include "harness/GameSceneRun.h"
#include "harness/InputDriver.h"
#include "harness/UiDriver.h"
#include "runner/Player.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class PartialRedraw : public GameSceneRun {};

int DifferentPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); i += 4) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
}

TEST_F(PartialRedraw, ARunsFramesShowWhatWholeRedrawsShow) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;  // the OpenGL driver's own, not the game's
#endif
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_GE(swipes.size(), 3u);
    constexpr int kWidth = 270, kHeight = 480;
    OffscreenContext context;
    std::string why;
    ASSERT_TRUE(context.Open(kWidth, kHeight, why)) << why;
    LoadGame(1);
    Presenter presenter;
    ASSERT_TRUE(presenter.Init(false, why)) << why;
    presenter.SetQuality(RenderQuality{0, true});
    presenter.SetPartialRedraw(true);
    Player* player = FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));

    int frames = 0, parts = 0, unchanged = 0, wrong = 0;
    auto frame = [&] {
        RunFrames(1);
        presenter.Draw(kWidth, kHeight, nullptr);
        const FrameDamage::Region r = presenter.redrawn();
        parts += !r.whole && !r.none();
        unchanged += r.none();
        if (++frames % 5) return;
        const std::vector<uint8_t> drawn = context.ReadPixels();
        presenter.RedrawWhole();
        presenter.Draw(kWidth, kHeight, nullptr);
        const int differ = DifferentPixels(drawn, context.ReadPixels());
        wrong += differ != 0;
        EXPECT_EQ(differ, 0) << "frame " << frames << (r.whole ? " (whole)" : r.none() ? " (unchanged)" : " (part)");
    };
    // Swiped as soon as the character may move, then through the slide and a rest after it.
    for (size_t i = 0; i < 3 && !wrong; ++i) {
        for (int n = 0; n < 600 && !player->swipeAllow; ++n) frame();
        InputDriver::Swipe(swipes[i]);
        for (int n = 0; n < 75; ++n) frame();
    }
    // The rests are what the partial frames are for: the check above saw some of each kind.
    EXPECT_GT(parts, 20) << "of " << frames << " frames";
    EXPECT_GT(unchanged + parts, frames / 4);
}

}  // namespace
#endif
