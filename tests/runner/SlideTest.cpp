// Swipes, the planner and the slide on small grids: frame counts, pickups, the swipe buffer.
#include "ads/AdsManager.h"
#include "platform/core/Time.h"
#include "runner/GridFixture.h"
#include "runner/LastPositionRecorder.h"
#include "runner/SwipeRecorder.h"

namespace {

class SlideTest : public GridFixture {};

TEST_F(SlideTest, CorridorSlideArrivesPicksUpAndReactsOnTheCountedFrames) {
    Build({"#",
           ".",
           "o",
           "o",
           "o",
           ".",
           "P"});
    player->speedPlayer = 60;  // one tile per frame
    const int64_t f0 = Time::frameCount;
    player->GoNorth();
    EXPECT_FALSE(player->swipeAllow);
    EXPECT_EQ(pos(), At(0, 1));  // the first step is taken inside the swipe
    int64_t arrived = -1, reacted = -1;
    for (int i = 0; i < 10; ++i) {
        RunFrames(1);
        if (arrived < 0 && pos() == At(0, 5)) arrived = Time::frameCount - f0;
        if (reacted < 0 && player->swipeAllow) reacted = Time::frameCount - f0;
    }
    EXPECT_EQ(arrived, 4);
    EXPECT_EQ(reacted, 6);
    EXPECT_EQ(player->count(), 4);
    EXPECT_EQ(collected, 3);
    EXPECT_EQ(player->direction, Direction::Zero);
    EXPECT_EQ(positions->positionsPlayer, (std::vector<glm::vec3>{At(0, 5)}));
    EXPECT_TRUE(log.Contains("TypeTile nothing"));
    // The stack stands under the character, newest at the bottom.
    EXPECT_FLOAT_EQ(player->stackedPucks[2]->transform.position().y, 0.4f);
}

TEST_F(SlideTest, PucksArePickedUpWhenTheRoundedTravelReachesTheirDistance) {
    // 45 units/s: 0.75 per frame. Travel 2.25 rounds to 2, 3.0 to 3.
    Build({"#",
           ".",
           ".",
           "o",
           ".",
           ".",
           "P"});
    player->speedPlayer = 45;
    player->GoNorth();
    std::vector<int> countAtFrame;
    for (int i = 0; i < 6; ++i) {
        RunFrames(1);
        countAtFrame.push_back(player->count());
    }
    // Travel after the swipe step and frames 1..6: 0.75, 1.5, 2.25, 3.0, ...
    EXPECT_EQ(countAtFrame, (std::vector<int>{1, 1, 2, 2, 2, 2}));
}

TEST_F(SlideTest, PickupFollowsFloatRounding) {
    // 90 units/s in float steps of 1.5000001: the third step's travel is just above 4.5 and rounds
    // to 5, so a puck 5 tiles away is taken then, not a step later.
    Build({"#", ".", ".", ".", ".", "o", ".", ".", ".", ".", "P"});
    player->speedPlayer = 90;
    player->GoNorth();
    RunFrames(1);
    EXPECT_EQ(player->count(), 1);
    RunFrames(1);
    EXPECT_EQ(player->count(), 2);
}

TEST_F(SlideTest, WallInFrontReactsOneFrameLaterAndNothingAheadReopensInput) {
    Build({"#",
           "P"});
    player->GoNorth();
    EXPECT_EQ(pos(), At(0, 0));
    EXPECT_FALSE(player->swipeAllow);
    RunFrames(1);
    EXPECT_TRUE(player->swipeAllow);
    EXPECT_TRUE(stackAnim->IsInState("StopAnims"));

    player->GoSouth();  // nothing to the south
    EXPECT_TRUE(log.Contains("I am not touching anything"));
    EXPECT_TRUE(player->swipeAllow);
    EXPECT_EQ(pos(), At(0, 0));
}

TEST_F(SlideTest, StopAnimationBlendShrinksWithTheStackAndStopsAtEighty) {
    struct Case {
        int pucks;
        Direction d;
        float x, y;
        bool played;
    } cases[] = {
        {3, Direction::North, 0, 0.92f, true},
        {0, Direction::West, -0.98f, 0, true},
        {59, Direction::East, 0, 0, true},  // the blend bottoms out at a count of 50
        {79, Direction::South, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Build({"###", "#P#", "###"}, c.pucks);
        player->GoInDirection(c.d);
        RunFrames(2);
        EXPECT_EQ(stackAnim->IsInState("StopAnims"), c.played) << c.pucks;
        EXPECT_NEAR(stackAnim->GetFloat("blendX"), c.x, 1e-6) << c.pucks;
        EXPECT_NEAR(stackAnim->GetFloat("blendY"), c.y, 1e-6) << c.pucks;
        EXPECT_FLOAT_EQ(stackAnim->speed, 1.5f);
        TearDown();
    }
}

TEST_F(SlideTest, SpeedsByTheExperimentIndex) {
    struct Case {
        int i;
        float player, finalZone;
    } cases[] = {{0, 30, 20}, {1, 45, 25}, {2, 60, 30}, {3, 75, 35}, {7, 30, 20}, {-1, 30, 20}};
    for (const Case& c : cases) {
        const Player::Speeds s = Player::SpeedsForIndex(c.i);
        EXPECT_EQ(s.player, c.player) << c.i;
        EXPECT_EQ(s.finalZone, c.finalZone) << c.i;
    }
    Build({"P"});
    EXPECT_EQ(player->speedOnBridge, 25);
    EXPECT_EQ(player->speedPlayer, 30);
}

TEST_F(SlideTest, ExperimentFlagsSetTheSpeedsAndTheIdleTimerSignal) {
    Build({"#", ".", "P", ".", "#"});
    world().CreateObject("Ads")->AddComponent<AdsManager>();
    RunFrames(30);
    AdsManager::instance->ABtestSpeedPlayer = 2;
    AdsManager::instance->ABTestAdsIfNoTouch = 1;
    int signals = 0;
    Player::OnSwipeForTimer.Add([&] { ++signals; });
    player->OnProgressBarreOk();
    EXPECT_EQ(player->speedPlayer, 60);
    EXPECT_EQ(player->speedPlayerFinalZone, 30);
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(signals, 1);
    AdsManager::instance->ABTestAdsIfNoTouch = 0;
    player->GoSouth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 1));
    EXPECT_EQ(signals, 1);
}

// A swipe while a slide runs is held; the wall reaction replays it if it is still fresh.
TEST_F(SlideTest, SwipeBufferCases) {
    struct Case {
        const char* name;
        std::vector<Direction> swipes;  // made on the first frame of the slide
        int waitFrames;                 // frames before the swipes
        glm::vec3 end;
    };
    const std::vector<std::string> grid = {"#.....",
                                           ".....#",
                                           "P.....",
                                           "#....."};
    // A 2-tile slide north (arrives at z = 2 from z = 1) at 30/s ends on frame 2 or so.
    const Case cases[] = {
        {"held east replays at the wall", {Direction::East}, 0, At(4, 2)},
        {"a second swipe replaces the first", {Direction::East, Direction::South}, 0, At(0, 1)},
    };
    for (const Case& c : cases) {
        SetUp();
        Build(grid);
        player->speedPlayer = 30;
        player->GoNorth();
        RunFrames(c.waitFrames);
        for (Direction d : c.swipes) player->GoInDirection(d);
        EXPECT_TRUE(RunUntilStill()) << c.name;
        RunFrames(1);
        EXPECT_TRUE(RunUntilStill()) << c.name;
        EXPECT_EQ(pos(), c.end) << c.name;
        EXPECT_EQ(recorder->DirectionRecorded(), Direction::Zero) << c.name;
        TearDown();
    }
}

TEST_F(SlideTest, StaleHeldSwipeExpiresAndEndSequenceSwipesAreIgnored) {
    Build({"#.....",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "......",
           "P....."});
    player->speedPlayer = 30;  // 11 tiles: about 0.37 s, longer than the 0.3 s the buffer holds
    player->GoNorth();
    player->GoEast();
    EXPECT_TRUE(RunUntilStill());
    RunFrames(2);
    EXPECT_EQ(pos(), At(0, 11));

    player->isEndSequence = true;
    player->GoEast();
    EXPECT_EQ(pos(), At(0, 11));
    EXPECT_TRUE(player->swipeAllow);
    EXPECT_EQ(recorder->DirectionRecorded(), Direction::Zero);
}

// Input re-opened while a slide runs (a stack routine ending, a bump) must not let a swipe re-plan:
// the live slide keeps its target and its reaction acts on its own tile.
TEST_F(SlideTest, SwipeDuringALiveSlideIsHeldNotPlanned) {
    Build({"S.....",
           "......",
           "......",
           "......",
           "......",
           "......",
           "P....#"});
    player->speedPlayer = 30;
    player->GoNorth();
    RunFrames(2);
    player->AllowSwipe("something re-opened input");
    player->GoEast();
    EXPECT_EQ(player->nextTileType, TypeTile::stop);
    EXPECT_EQ(player->nextTileObject.get(), Cell('S'));
    EXPECT_EQ(positions->positionsPlayer.size(), 1u);
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 6));
    EXPECT_FALSE(log.Contains("already moving"));
    // The held east swipe waits at a stop tile (only a wall replays it) and then expires.
    RunFrames(30);
    EXPECT_EQ(pos(), At(0, 6));
}

TEST_F(SlideTest, ReplayedSwipeThatFindsNothingLeavesInputOpen) {
    Build({"#..",
           "..#",
           "P.."});
    player->speedPlayer = 30;
    player->GoNorth();
    player->GoWest();  // held; there is nothing to the west
    EXPECT_TRUE(RunUntilStill());
    EXPECT_TRUE(log.Contains("swipeRecorder.DirectionRecorded() =West"));
    RunFrames(5);
    EXPECT_TRUE(player->swipeAllow);
    player->GoEast();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(1, 1));  // the character answers swipes again
}

TEST_F(SlideTest, AllowSwipeForTheNextLevelPutsAWallBehind) {
    Build({"P"});
    player->wallToLevelDown = [](Transform* parent) { return World::Get().CreateObject("LevelDownWall", parent); };
    player->isMovingToTarget = true;
    player->DontAllowSwipe("test");
    player->AllowSwipe("a reason");  // a text is never taken for the bool form
    EXPECT_EQ(world().Find("LevelDownWall"), nullptr);
    EXPECT_TRUE(player->isMovingToTarget);
    player->AllowSwipe(true);
    SceneObject* wall = world().Find("LevelDownWall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->transform.position(), At(0, -2));
    EXPECT_FALSE(player->isMovingToTarget);
    EXPECT_TRUE(player->swipeAllow);
}

TEST_F(SlideTest, UnknownTagStaysOnTheOwnCell) {
    Build({"#",
           ".",
           "S",
           ".",
           ".",
           "P"});
    Cell('#')->tag = "CubePuckEater";
    player->speedPlayer = 30;
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 3));  // the stop tile
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 3));
    EXPECT_EQ(player->nextTileType, TypeTile::nothing);
}

}  // namespace
