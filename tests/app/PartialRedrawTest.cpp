// A frame that redraws only what changed since the frame before shows the pixels a whole redraw
// shows: the game scene drawn offscreen at low quality, played by real swipes and taps, each fifth
// frame checked against the same frame drawn whole.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <memory>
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

class PartialRedraw : public GameSceneRun {
protected:
    static constexpr int kWidth = 270, kHeight = 480;

    void StartDrawing() {
        std::string why;
        ASSERT_TRUE(context.Open(kWidth, kHeight, why)) << why;
        presenter = std::make_unique<Presenter>();
        ASSERT_TRUE(presenter->Init(false, why)) << why;
        presenter->SetQuality(RenderQuality{0, true});
        presenter->SetPartialRedraw(true);
    }
    // One frame of the game, drawn in part; each fifth is drawn again whole and the two compared.
    void Frame() {
        RunFrames(1);
        presenter->Draw(kWidth, kHeight, nullptr);
        const FrameDamage::Region r = presenter->redrawn();
        parts += !r.whole && !r.none();
        unchanged += r.none();
        if (++frames % 5) return;
        const std::vector<uint8_t> drawn = context.ReadPixels();
        presenter->RedrawWhole();
        presenter->Draw(kWidth, kHeight, nullptr);
        const std::vector<uint8_t> whole = context.ReadPixels();
        int differ = 0;
        for (size_t i = 0; i + 2 < drawn.size() && i + 2 < whole.size(); i += 4)
            differ += drawn[i] != whole[i] || drawn[i + 1] != whole[i + 1] || drawn[i + 2] != whole[i + 2];
        wrong += differ != 0;
        EXPECT_EQ(differ, 0) << "frame " << frames << (r.whole ? " (whole)" : r.none() ? " (unchanged)" : " (part)");
    }

#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;  // the OpenGL driver's own, not the game's
#endif
    OffscreenContext context;
    std::unique_ptr<Presenter> presenter;  // destroyed before the context that holds its textures
    int frames = 0, parts = 0, unchanged = 0, wrong = 0;
};

TEST_F(PartialRedraw, ARunsFramesShowWhatWholeRedrawsShow) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_GE(swipes.size(), 3u);
    StartDrawing();
    LoadGame(1);
    Player* player = FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    // Swiped as soon as the character may move, then through the slide and a rest after it.
    for (size_t i = 0; i < 3 && !wrong; ++i) {
        for (int n = 0; n < 600 && !player->swipeAllow; ++n) Frame();
        InputDriver::Swipe(swipes[i]);
        for (int n = 0; n < 75; ++n) Frame();
    }
    // The rests are what the partial frames are for: the checks above saw some of each kind.
    EXPECT_GT(parts, 20) << "of " << frames << " frames";
    EXPECT_GT(unchanged + parts, frames / 4);
}

// The buy window's turning picture is drawn into the same texture each frame: its place is redrawn.
TEST_F(PartialRedraw, TheSkinShopsTurningPictureIsRedrawnAsItTurns) {
    StartDrawing();
    LoadGame(1);
    ASSERT_TRUE(ClickByPath("CanvasMenu/SkinShopButton"));
    ASSERT_TRUE(ClickByPath("CanvasSkinShop/Buttons/Item_3"));
    for (int n = 0; n < 60 && !wrong; ++n) Frame();
    EXPECT_GT(parts, 30) << "of " << frames << " frames";
}

}  // namespace
#endif
