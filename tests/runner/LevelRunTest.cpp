// The character on a level the level builder made from the game's own patterns.
#include "content/Content.h"
#include "runner/CubeHole.h"
#include "runner/GridFixture.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"

namespace {

class LevelRunTest : public GridFixture {};

// A north swipe from the start takes the pucks of one column, boards the first curved bridge and
// pays them into its holes until the stack is empty; the ride then stops on the bridge.
TEST_F(LevelRunTest, NorthSwipeRidesTheFirstBridgeAndPaysItsHolesUntilTheStackRunsOut) {
    bool complete = false;
    content::RegisterScenes();
    LevelBuilder::OnLevelBuilderComplete.Add([&] { complete = true; });
    LevelLinks::Get().currentLevel = [] { return 1; };
    world().LoadSceneNow(content::kGameScene);
    ASSERT_TRUE(RunUntil([&] { return complete; }, 600));
    LevelBuilder* builder = FindObjectOfType<LevelBuilder>();
    MakePlayer(builder->GetPlayerStartPosition());
    player->levelBuilder = builder;
    RunFrames(24);
    player->OnProgressBarreOk();
    player->GoNorth();
    ASSERT_TRUE(RunUntil([&] { return player->onTheSplineBridge; }, 600));
    EXPECT_GT(collected, 0);
    ASSERT_TRUE(RunUntil([&] { return player->count() == 1 && player->swipeAllow; }, 600));
    int filled = 0;
    for (CubeHole* h : world().FindObjectsOfType<CubeHole>())
        if (h->gameObject()->transform.parent()->gameObject()->name == "ObjectHolder") filled += h->isAlreadyTrigger;
    EXPECT_EQ(filled, collected);
    EXPECT_TRUE(player->onTheSplineBridge);
    EXPECT_FALSE(player->atTheEnd);
}

}  // namespace
