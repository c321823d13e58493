// What each kind of tile does when a slide ends on it.
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "platform/core/Euler.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/Arrow.h"
#include "runner/CubeAppear.h"
#include "runner/CubeStopDoor.h"
#include "runner/DestructibleWall.h"
#include "runner/GridFixture.h"
#include "runner/LastPositionRecorder.h"
#include "runner/LdPattern.h"
#include "runner/LevelBuilder.h"
#include "runner/Slope.h"

namespace {

// Drives the runner over small maps of text rows and checks where a slide ends, how long a tile
// holds the character and what state is left behind. The last string of a map is row z = 0 and
// columns count x from the left, so At(2, 3) is the third column of the fourth row from the
// bottom. A test builds its map first, then adds objects that have no letter, sets the speed and
// swipes. Frames then run until the character is still or a condition holds, and only after that
// are position, count, sound, log and input state read.
class ReactionTest : public GridFixture {
protected:
    // Frames from the first frame the character stands on `cell` to the first frame it has left it.
    int FramesOn(const glm::vec3& cell, int budget = 120) {
        // -1 marks "not arrived yet"; from then on it holds the frame number of the arrival.
        int64_t arrived = -1;
        for (int i = 0; i < budget; ++i) {
            RunFrames(1);
            if (arrived < 0 && pos() == cell) arrived = Time::frameCount;
            // Positions are compared exactly, so a frame spent anywhere off the cell's own
            // coordinates counts as having left.
            if (arrived >= 0 && pos() != cell) return static_cast<int>(Time::frameCount - arrived);
        }
        // The budget ran out before the character arrived and left. No expected wait is negative,
        // so the caller's comparison fails instead of hanging.
        return -1;
    }
};

TEST_F(ReactionTest, ArrowWaitsOneFrameAndCornerTwoBeforeSendingOn) {
    struct Case {
        char tile;
        glm::vec3 end;
        int framesOnTile;  // the slide's own two frames on arrival, then the tile's wait
    } cases[] = {
        {'>', At(3, 3), 3},  // east whatever the incoming direction
        {'<', At(1, 3), 3},
        {'1', At(3, 3), 4},  // nordEast met moving north: east
        {'4', At(1, 3), 4},  // westNorth met moving north: west
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world. Googletest has already run SetUp once before this body and
        // runs TearDown once more after it, so both have to bear being called twice in a row.
        SetUp();
        std::string row = "#.x.#";
        row[2] = c.tile;
        // The tile sits at (2, 3) with a wall north of it and walls at both ends of its row. East
        // therefore ends at (3, 3) and west at (1, 3), which tells the two exits apart.
        Build({"..#..", row, ".....", ".....", "..P.."});
        player->speedPlayer = 60;
        player->GoNorth();
        // This call itself runs the frames up to the moment the tile is left, so the wait below
        // only has the second slide to finish.
        EXPECT_EQ(FramesOn(At(2, 3)), c.framesOnTile) << c.tile;
        EXPECT_TRUE(RunUntilStill()) << c.tile;
        EXPECT_EQ(pos(), c.end) << c.tile;
        EXPECT_EQ(bumpsSource->lastClip(), "Bumper") << c.tile;
        TearDown();
    }
}

// A swipe made while the character sits its two frames on a corner is held as one made during the
// slide: the corner turns the character first, and the held swipe sets it off from the wall it
// stops at.
TEST_F(ReactionTest, ASwipeOnACornerWaitsForTheCornersTurn) {
    // The corner at (2, 0) turns the eastward slide north, and the wall at (2, 3) stops it at (2,
    // 2). A westward slide from there meets the wall at (0, 2) and ends at (1, 2).
    Build({"..#.", "#...", "....", "P.1#"});
    player->speedPlayer = 60;
    player->GoEast();
    // Both conditions are needed: the character is on the corner, and its slide is over but the
    // next has not begun. A swipe sent earlier would test the hold during a slide instead.
    ASSERT_TRUE(RunUntil([&] { return pos() == At(2, 0) && !player->isMovingToTarget; }, 60));
    player->GoWest();
    bool turnedNorth = false;
    // The condition returns false every time, so all 60 frames run while the flag latches a
    // passage through (2, 2). The end position alone would not show that the corner acted before
    // the swipe.
    RunUntil([&] {
        turnedNorth |= pos() == At(2, 2);
        return false;
    }, 60);
    EXPECT_TRUE(turnedNorth);
    EXPECT_EQ(pos(), At(1, 2));
    EXPECT_TRUE(player->swipeAllow);
}

TEST_F(ReactionTest, CornerChoosesByTheIncomingAxisAndMirrorSwapsArrows) {
    // Moving west into an eastSouth corner: south.
    Build({"#....",
           "#...#",
           "#2..P",
           "#....",
           "#....",
           "#####"});
    // The slide runs from (4, 3) to the corner at (1, 3), then south until the wall at (1, 0)
    // stops it at (1, 1).
    player->speedPlayer = 60;
    player->GoWest();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(1, 1));

    // The second half needs an empty world again, since its map reuses the same cells.
    SetUp();
    SceneObject* pattern = world().CreateObject("Pattern");
    pattern->AddComponent<LdPattern>()->isMirror = true;
    Build({"#.>.#",
           ".....",
           "..P.."});
    // The arrow has to hang under the mirrored pattern before the completion event is raised.
    // Unmirrored, the character would end at (3, 2) instead of (1, 2).
    Cell('>')->transform.SetParent(&pattern->transform);
    LevelBuilder::OnLevelBuilderComplete.Raise();
    player->speedPlayer = 60;
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(1, 2));  // the mirrored east arrow sends west
}

TEST_F(ReactionTest, TeleportSinksAndRisesAtTheLinkedPad) {
    Build({"T...t",
           ".....",
           "P...."},
          10);
    player->speedPlayer = 60;
    player->GoNorth();
    float lowest = 0;
    // The descent is 0.2 x 31 = 6.2 deep, and 6.2 / 0.55 is about 11.3, hence about eleven whole
    // steps each way. The bound of 18 leaves room for a few that do not match.
    int stepsOfOneSpeed = 0;  // frames moving by one fixed step (0.55 per step, not per second)
    glm::vec3 last = pos();
    const bool done = RunUntil([&] {
        lowest = std::min(lowest, pos().y);
        // The change in height is taken without its sign, so sinking and rising count alike.
        // Frames with a shorter step, or with no change in height, are left out.
        if (std::fabs(std::fabs(pos().y - last.y) - 0.55f) < 1e-4f) ++stepsOfOneSpeed;
        last = pos();
        // Input opening again marks the end of the whole trip; stopping at the first pad or at the
        // lowest point would end the measurement too early.
        return player->swipeAllow;
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(pos(), Cell('t')->transform.position());
    EXPECT_FLOAT_EQ(lowest, -0.2f * 31);  // count 11: 31 puck heights down
    EXPECT_GE(stepsOfOneSpeed, 18);  // about 11 down and 11 up
    EXPECT_EQ(bumpsSource->lastClip(), "Teleport");
}

TEST_F(ReactionTest, VoidTipsTheCharacterOverAndEndsTheRun) {
    Build({"P..V."});
    player->speedPlayer = 60;
    player->GoEast();
    // The log line is the signal that the void has taken hold, so the checks below start from that
    // moment and not from the swipe.
    EXPECT_TRUE(RunUntil([&] { return log.Contains("game over in 0.4"); }));
    EXPECT_EQ(pos(), At(3, 0));  // on the void cell itself
    EXPECT_FALSE(player->swipeAllow);
    // A void cell is not a recorded stop, and the slide had no other stop on its way, so the list
    // stays empty.
    EXPECT_TRUE(positions->positionsPlayer.empty());
    // 0.35 seconds stays inside the 0.4 announced in the log, so the fall is looked at before the
    // game over is due.
    RunSeconds(0.35);
    // Euler angles are read back in the range 0 to 360, so a turn of -90 shows as 270.
    EXPECT_NEAR(player->transform().eulerAngles().z, 270, 0.01);  // (0, 0, -90)
    EXPECT_FALSE(player->rb->isKinematic);
    EXPECT_TRUE(player->rb->useGravity);
}

TEST_F(ReactionTest, CratesExplodeStayOrSlide) {
    struct Case {
        const char* name;
        std::vector<std::string> grid;
        bool plainReady;
        glm::vec3 end;
        bool crateHidden;
        glm::vec3 crateAt;
    } cases[] = {
        {"ready crate with a run-up explodes", {"C", ".", ".", "P"}, true, At(0, 3), true, At(0, 3)},
        {"crate one tile ahead stays", {"C", "P"}, true, At(0, 0), false, At(0, 1)},
        {"crate not ready stops one short", {"C", ".", ".", "P"}, false, At(0, 2), false, At(0, 3)},
        {"sliding crate slides to the next wall", {"#", ".", ".", ".", "c", ".", "P"}, false, At(0, 1), false, At(0, 5)},
        {"sliding crate against a wall explodes", {"#", "c", ".", ".", "P"}, false, At(0, 3), true, At(0, 3)},
    };
    for (const Case& c : cases) {
        SetUp();
        Build(c.grid);
        // The plain crate is in the top row of its maps, while the sliding maps have a wall there,
        // so the first row tells which letter to look up.
        SceneObject* crate = Cell(c.grid[0] == "C" ? 'C' : 'c');
        // Only the plain crate is made ready by hand; the sliding cases leave the flag as the map
        // made it.
        if (c.plainReady) crate->GetComponent<DestructibleWall>()->readyToDestruct = true;
        player->speedPlayer = 60;
        player->GoNorth();
        EXPECT_TRUE(RunUntilStill()) << c.name;
        // A pushed crate can still be travelling when the character has stopped. In the sliding
        // case it goes from (0, 2) to (0, 5), one short of the wall at z = 6.
        RunFrames(30);
        EXPECT_EQ(pos(), c.end) << c.name;
        // An exploded crate is switched off, not destroyed, so its pointer stays valid and its
        // position can still be read.
        EXPECT_EQ(!crate->activeSelf(), c.crateHidden) << c.name;
        EXPECT_EQ(crate->transform.position(), c.crateAt) << c.name;
        TearDown();
    }
}

TEST_F(ReactionTest, StopTileSoundsOutsideTheZooMapOnly) {
    for (bool zoo : {false, true}) {
        SetUp();
        world().CreateObject("Data")->AddComponent<Data>()->isZooMap = zoo;
        Build({"S", ".", "P"});
        player->speedPlayer = 60;
        player->GoNorth();
        EXPECT_TRUE(RunUntilStill());
        // Comparing the two truth values checks both directions: the clip must be heard on an
        // ordinary map and must be absent on the zoo map.
        EXPECT_EQ(bumpsSource->lastClip() == "Stop", !zoo) << zoo;
        TearDown();
    }
}

TEST_F(ReactionTest, StopGateOpensOnArrivalAndClosesWhenTheCharacterLeaves) {
    Build({"#..",
           "S.#",
           "...",
           "P.."});
    SceneObject* gate = world().CreateObject("Gate");
    SceneObject* stop = Cell('S');
    // The collider is a trigger on the stop tile itself, so the character can stand in its cell
    // while the door reacts to the arrival and the departure.
    auto* trigger = stop->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    auto* door = stop->AddComponent<CubeStopDoor>();
    door->gate = gate;
    player->speedPlayer = 30;
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 2));
    // An open gate is one that is switched off; it is switched on again once the character has
    // moved to (1, 2).
    EXPECT_FALSE(gate->activeSelf());
    player->GoEast();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(1, 2));
    EXPECT_TRUE(gate->activeSelf());
}

TEST_F(ReactionTest, EaterBitesUntilTheStackIsEmptyThenDefeat) {
    // The controller is given no states, so the request for Defeat shows up as the "Can't find the
    // state" line, which is how the test sees it.
    world().CreateObject("States")->AddComponent<GameStateController>();
    Build({"#",
           "e",
           ".",
           "P"},
          2);
    player->speedPlayer = 60;
    player->GoNorth();
    EXPECT_TRUE(RunUntil([&] { return player->onPuckEater; }));
    // Timing starts with the eater's flag. Two pucks and the holder make a count of 3; the first
    // bite comes after 0.5 seconds and the second 0.25 later.
    const double t = Time::time;
    EXPECT_TRUE(RunUntil([&] { return player->count() == 2; }));
    EXPECT_NEAR(Time::time - t, 0.5, 0.02);
    EXPECT_TRUE(RunUntil([&] { return player->count() == 1; }));
    EXPECT_NEAR(Time::time - t, 0.75, 0.02);
    EXPECT_TRUE(log.Contains("Can't find the state named Defeat"));
    EXPECT_FALSE(player->swipeAllow);
    RunSeconds(1);
    EXPECT_FALSE(player->swipeAllow);  // nothing re-opens input after the defeat
}

TEST_F(ReactionTest, LeavingTheEaterStopsTheBites) {
    Build({"#..",
           "e.#",
           "...",
           "P.."},
          3);
    player->speedPlayer = 60;
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    // Waiting for the first bite, from 4 to 3, proves that the eater was at work before the
    // character leaves.
    EXPECT_TRUE(RunUntil([&] { return player->count() == 3; }));
    player->GoEast();
    // One second is several times the 0.25 between bites, so a bite sequence still running would
    // show in the count.
    RunSeconds(1);
    EXPECT_EQ(player->count(), 3);
    EXPECT_EQ(pos(), At(1, 2));
}

TEST_F(ReactionTest, SlopeGlideStacksItsPucksAndPlansOnFromTheOtherEnd) {
    Build({"#",
           ".",
           ".",
           ".",
           ".",
           "P"});
    // The wall is raised to the height of the ramp's upper end, because the slide that follows the
    // glide runs at y = 1.
    Cell('#')->transform.SetPosition({0, 1, 5});
    SceneObject* piece = world().CreateObject("Slope");
    auto* slope = piece->AddComponent<Slope>();
    // Tag, layer and collider are what make an end something a slide can meet. Layer 9 is also the
    // one the appearing cube takes when it becomes a wall.
    auto end = [&](const char* tag, glm::vec3 p) {
        SceneObject* o = world().CreateObject(tag, &piece->transform);
        o->tag = tag;
        o->layer = 9;
        o->transform.SetPosition(p);
        o->AddComponent<BoxCollider>();
        return o;
    };
    slope->slopeUp = end("SlopeUp", At(0, 1));
    slope->slopeDown = end("SlopeDown", {0, 1, 3});
    SceneObject* puck = player->puck(nullptr);
    // This is the midpoint of the glide from (0, 0, 1) to (0, 1, 3), so the puck can only be
    // reached by following the incline. It raises the count from 1, the holder alone, to 2.
    puck->transform.SetPosition({0, 0.5f, 2});
    player->speedPlayer = 60;
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), glm::vec3(0, 1, 4));  // the other end's height, then one short of the wall
    EXPECT_EQ(player->count(), 2);
    // The recorded stop is the end where the ramp was entered, not the place where the character
    // finally rests.
    EXPECT_EQ(positions->positionsPlayer.front(), At(0, 1));
}

// A ramp's end whose ramp is missing (or has lost its other end) stops the character on it with
// its input open, rather than leaving the run stuck.
TEST_F(ReactionTest, ASlopeEndWithoutItsSlopeStopsTheCharacterWithInputOpen) {
    for (bool withSlope : {false, true}) {
        SetUp();
        Build({"#",
               ".",
               ".",
               "P"});
        SceneObject* piece = world().CreateObject("Slope");
        SceneObject* end = world().CreateObject("SlopeUp", &piece->transform);
        end->tag = "SlopeUp";
        end->layer = 9;
        end->transform.SetPosition(At(0, 1));
        end->AddComponent<BoxCollider>();
        // In the first pass the parent has no Slope at all; in the second it has one whose other
        // end is null. Both must stop the character at (0, 1), short of the wall's own stop at (0,
        // 2).
        if (withSlope) piece->AddComponent<Slope>()->slopeUp = end;  // no slopeDown
        player->speedPlayer = 60;
        player->GoNorth();
        EXPECT_TRUE(RunUntilStill()) << withSlope;
        EXPECT_EQ(pos(), At(0, 1)) << withSlope;
        EXPECT_TRUE(player->swipeAllow) << withSlope;
    }
}

TEST_F(ReactionTest, AppearingCubeIsAWallForAboutOnePointFourSecondsAfterTheCharacterLeaves) {
    Build({"#",
           ".",
           ".",
           ".",
           "P"});
    SceneObject* cube = world().CreateObject("CubeAppear");
    cube->transform.SetPosition(At(0, 0));
    auto* box = cube->AddComponent<BoxCollider>();
    box->isTrigger = true;
    auto* appear = cube->AddComponent<CubeAppear>();
    appear->movingPart = world().CreateObject("Part");
    // One frame runs before the swipe, so the cube starts out on layer 2, where it does not block.
    RunFrames(1);
    EXPECT_EQ(cube->layer, 2);
    player->speedPlayer = 60;
    player->GoNorth();
    // The change of layer is the sign that the cube has risen behind the character, which started
    // on its cell.
    EXPECT_TRUE(RunUntil([&] { return cube->layer == 9; }));
    EXPECT_EQ(cube->tag, "Wall");
    EXPECT_TRUE(RunUntilStill());
    player->GoSouth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 1));  // stopped one tile before the risen cube
    EXPECT_TRUE(RunUntil([&] { return cube->layer == 2; }));
    // This is the clock itself, not a difference from the rise, so it also takes in the frames
    // before the cube rose. The wide tolerance covers them.
    EXPECT_NEAR(Time::time, 1.9, 0.3);
}

TEST_F(ReactionTest, FinalZoneEntranceTakesTheNorthSwipeThenShutsSwipesOut) {
    Build({"#",
           ".",
           "E",
           ".",
           "P"});
    int sequences = 0;
    Player::OnFinalSequence.Add([&] { ++sequences; });
    player->speedPlayer = 60;
    player->GoNorth();
    EXPECT_TRUE(RunUntil([&] { return player->isEndSequence; }));
    EXPECT_EQ(sequences, 1);
    EXPECT_TRUE(player->atTheEnd);
    EXPECT_EQ(player->speedPlayer, player->speedPlayerFinalZone);
    // Checked at the moment the end sequence begins: the character is already on its way from (0,
    // 2) to (0, 3), so closing input did not cancel the slide.
    EXPECT_TRUE(player->isMovingToTarget);  // the north slide was taken
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 3));
}

}  // namespace
