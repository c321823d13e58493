// The chest's praise at the end of a level, played in the game scene: it shows only when the treasure
// bursts at a perfect end, and where the drawer puts it on the screen it stays clear of the run's
// title and counters and of the victory screen's title and score.
#ifdef SLIDESTACK_HAS_WINDOW  // the drawer is built with the window
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/render/SceneDrawer.h"
#include "app/render/WorldTextPlacement.h"
#include "flow/GameState.h"
#include "harness/GameSceneRun.h"
#include "harness/UiDriver.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/RectTransform.h"
#include "runner/BigTreasure.h"
#include "runner/PerfectText.h"
#include "runner/Player.h"
#include "screens/VictoryState.h"

namespace {

constexpr const char* kWatch = "CanvasGame/AddExtraPuckEndOffer/WatchVideo";

class EndPraise : public GameSceneRun {
protected:
    // The canvas band the drawer centres the praise in on a phone's 1080 x 1920 screen this frame,
    // or nothing when it draws no praise.
    std::optional<Rect> PraiseBand() {
        drawer_.Collect(1080.0f / 1920.0f);
        const CanvasViewport vp = CanvasViewport::Fit(1080, 1920);
        for (const SceneDrawer::WorldText& w : drawer_.texts)
            if (w.text->GetComponent<PerfectText>())
                if (auto p = PlaceWorldText(drawer_.camera, w.position, *w.text, vp, 1920)) return p->rect;
        return std::nullopt;
    }
    // The first shown screen text of the top band whose rows the praise's band reaches ("" none).
    std::string Covered(const Rect& praise) {
        auto* game = FindObjectOfType<GameState>(true);
        auto* victory = FindObjectOfType<VictoryState>(true);
        const std::pair<const char*, SceneObject*> texts[] = {
            {"the run's title", game->levelText.get()},     {"the run's score", game->scoreText.get()},
            {"the run's key counter", game->keyUI.get()},  {"the victory's title", victory->levelCompletedText.get()},
            {"the victory's score", victory->score.get()},
        };
        for (const auto& [what, o] : texts) {
            if (!o || !o->activeInHierarchy()) continue;
            const Rect r = o->GetComponent<RectTransform>()->CanvasRect();
            if (praise.min.y < r.max.y && r.min.y < praise.max.y) return what;
        }
        return "";
    }
    SceneDrawer drawer_;
};

// Level 1 ends short of the chest on a short line and its video's pucks carry the character on to
// the treasure; level 8 fills its long line to the chest; level 11 stops early on a long line.
TEST_F(EndPraise, ShowsWithTheTreasureAndClearOfTheTopScreenTexts) {
    for (int level : {1, 8, 11}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<Direction> swipes = Solve(level);
        ASSERT_FALSE(swipes.empty());
        LoadGame(level);
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        Play(swipes);
        Player* player = FindObjectOfType<Player>();
        ASSERT_TRUE(player->atTheEnd);
        if (!player->madeAPerfect) {
            // Short of the chest the line's rooms stand between: no praise over the title.
            ASSERT_TRUE(RunUntil([&] { return Shown(kWatch); }, 600));
            EXPECT_FALSE(PraiseBand()) << "a praise drawn on a run that did not reach the chest";
            if (level != 1) continue;
            ASSERT_TRUE(ClickByPath(kWatch));
            ASSERT_TRUE(RunUntil([&] { return player->madeAPerfect; }, 1800));
        }
        BigTreasure* treasure = FindObjectOfType<BigTreasure>(true);
        ASSERT_TRUE(RunUntil([&] { return treasure->BigExplosionTreasure->activeSelf(); }, 600));
        // From the burst until the victory screen has settled, every frame.
        int drawn = 0;
        for (int frame = 0; frame < 360; ++frame) {
            RunFrames(1);
            const std::optional<Rect> praise = PraiseBand();
            if (!praise) continue;
            ++drawn;
            ASSERT_GT(praise->min.y, 0) << "below the screen, at frame " << frame;
            ASSERT_EQ(Covered(*praise), "") << "at frame " << frame << " (" << top() << ")";
        }
        EXPECT_EQ(top(), "Victory");
        EXPECT_GT(drawn, 300) << "the praise is out of sight";
    }
}

}  // namespace
#endif
