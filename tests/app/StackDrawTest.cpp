// The stack drawn as a player sees it: through level 1's run every puck with another puck on it is
// drawn in its stacked shape (without the raised discs the one above covers), the one the character
// stands on and every puck that has left the stack (into the final line's holes) whole.
#ifdef SLIDESTACK_HAS_WINDOW  // the presentation back end is built with the window
#include <gtest/gtest.h>

#include <set>

#include "app/render/SceneDrawer.h"
#include "content/Content.h"
#include "harness/GameSceneRun.h"
#include "harness/InputDriver.h"
#include "harness/UiDriver.h"
#include "platform/render/MeshRenderer.h"
#include "runner/Player.h"

namespace {

class StackDraw : public GameSceneRun {
protected:
    // Checks the marks against the stack as it stands; returns how many pucks are drawn stacked.
    size_t CheckMarks(const char* when) {
        Player* player = FindObjectOfType<Player>();
        std::set<const MeshRenderer*> covered;
        const auto& stack = player->stackedPucks;
        for (size_t i = 0; i + 2 < stack.size(); ++i)  // the last is the character's holder
            if (stack[i] && stack[i + 1]) covered.insert(stack[i]->GetComponent<MeshRenderer>());
        size_t marked = 0;
        for (MeshRenderer* r : world().FindObjectsOfType<MeshRenderer>(true)) {
            EXPECT_EQ(r->stackedUnder, covered.count(r) > 0) << when << ": " << r->gameObject()->name;
            marked += r->stackedUnder && r->gameObject()->activeInHierarchy();
        }
        drawer.Collect(0.5f);
        size_t drawn = 0;
        for (const auto& batch : drawer.stacked) drawn += batch.size();
        EXPECT_EQ(drawn, marked) << when;
        return marked;
    }
    SceneDrawer drawer;
};

TEST_F(StackDraw, PucksUnderAnotherAreDrawnStackedAndWholeOnceTheyLeave) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    LoadScene();
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    size_t most = 0;
    for (Direction d : swipes) {
        Play({d});
        most = std::max(most, CheckMarks("on the run"));
    }
    EXPECT_GT(most, 5u) << "a stack of pucks was drawn stacked";
    Player* player = FindObjectOfType<Player>();
    // The final line lays the stack's pucks in its holes one by one.
    ASSERT_TRUE(RunUntil([&] {
        CheckMarks("at the final line");
        return player->numberOfPucksInHolesLastLine > 3;
    }, 1200));
    CheckMarks("with pucks in the holes");
}

}  // namespace
#endif
