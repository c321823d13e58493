// The runner's fixed tables: tile tags and targets, gate arithmetic, tile orientation bands.
#include <climits>

#include "harness/AppRun.h"
#include "platform/core/Euler.h"
#include "runner/Arrow.h"
#include "runner/CornerCube.h"
#include "runner/GateArithmetic.h"
#include "runner/SwipeRecorder.h"
#include "runner/TileTagTable.h"

namespace {

// Checks the fixed rules that turn what a slide meets into a target, a gate into a number of
// pucks, and a yaw into a direction, along with the time limit of a held swipe. The tag table and
// the gate arithmetic are called directly, with no world. Arrow, CornerCube and SwipeRecorder are
// components, so their tests build objects and set the yaw before adding the component that reads
// it. Only the swipe test has to run frames.
TEST(TileTagTableTest, TargetsOfEachKindOfTag) {
    // The character's height of 0.5 differs from the hit's 0, so a target that took its height
    // from the hit would fail.
    const glm::vec3 ch{2, 0.5f, 1};
    const glm::vec3 hit{2, 0, 7};
    struct Case {
        const char* tag;
        Direction d;
        glm::vec3 hit;
        glm::vec3 target;
        TypeTile type;
        bool recorded;
    } cases[] = {
        {"CubeArrow", Direction::North, hit, {2, 0.5f, 7}, TypeTile::arrow, false},
        {"CubeStop", Direction::North, hit, {2, 0.5f, 7}, TypeTile::stop, true},
        {"Wall", Direction::North, hit, {2, 0.5f, 6}, TypeTile::nothing, true},
        {"Wall", Direction::South, {2, 0, -4}, {2, 0.5f, -3}, TypeTile::nothing, true},
        {"Wall", Direction::West, {-3, 0, 1}, {-2, 0.5f, 1}, TypeTile::nothing, true},
        {"Wall", Direction::East, {6, 0, 1}, {5, 0.5f, 1}, TypeTile::nothing, true},
        {"CubeHoleVictory", Direction::North, hit, {2, 0.5f, 6}, TypeTile::cubeHolePerfect, false},
        {"WallBlock", Direction::North, hit, {2, 0.5f, 6}, TypeTile::wallBlock, true},
        // A void strip across the line of travel: the cell on the character's line.
        {"Void", Direction::North, {0, 0, 9}, {2, 0.5f, 9}, TypeTile::cubeVoid, false},
        {"Void", Direction::East, {8, 0, 4}, {8, 0.5f, 1}, TypeTile::cubeVoid, false},
    };
    for (const Case& c : cases) {
        // Find gives null for a tag without a rule, so the pointer is checked before it is used.
        const TileTagRule* r = TileTagTable::Find(c.tag);
        ASSERT_NE(r, nullptr) << c.tag;
        glm::vec3 t{};
        // A rule names only the kind of target, and the matching helper works it out. OneShort
        // steps back against the direction: north to a hit at z = 7 gives 6, south to -4 gives -3.
        switch (r->target) {
            case TileTarget::HitCell: t = TileTagTable::HitCell(ch, c.hit); break;
            case TileTarget::OneShort: t = TileTagTable::OneShort(c.d, c.hit, ch.y); break;
            // The void is a strip, so only the axis of travel comes from the hit. North with a hit
            // at (0, 9) keeps the character's x and gives (2, 9); east with a hit at (8, 4) keeps
            // its z and gives (8, 1).
            case TileTarget::VoidCell: t = TileTagTable::VoidCell(c.d, ch, c.hit); break;
            // A crate's target is not worked out by these helpers, so none of the rows may lead
            // here.
            case TileTarget::Crate: FAIL() << c.tag;
        }
        EXPECT_EQ(t, c.target) << c.tag << " " << direction::Name(c.d);
        EXPECT_EQ(r->type, c.type) << c.tag;
        EXPECT_EQ(r->recorded, c.recorded) << c.tag;
    }
    // The eater has no row in the table, and a null result is how a caller learns that.
    EXPECT_EQ(TileTagTable::Find("CubePuckEater"), nullptr);
    EXPECT_EQ(TileTagTable::Find("DestructibleSlidingWall")->target, TileTarget::Crate);
}

TEST(GateArithmeticTest, AddsOrRemovesOnTheCountWithTheHolder) {
    using M = MultiplierType;
    // The count includes the holder and k is the change to it. Multiplying 6 by 2 gives 12, so k =
    // 6; dividing 6 by 2 gives 3, so k = -3; dividing by -1 gives -6, so k = -12. Subtracting 10
    // from 5 still yields -10, as the arithmetic does not clamp. The large case wraps in 32 bits:
    // 3 x INT_MAX becomes INT_MAX - 2, and taking away 3 leaves INT_MAX - 5. An unknown type
    // changes nothing.
    struct Case {
        M type;
        int number, count, k;
    } cases[] = {
        {M::multiply, 2, 6, 6},     // 5 pucks -> 11
        {M::divide, 2, 6, -3},      // 5 pucks -> 2
        {M::substract, 10, 5, -10}, // removal stops at the empty stack
        {M::divide, 0, 6, -6},      // divide by 0: every puck
        {M::add, 0, 6, 0},
        {M::add, 7, 1, 7},
        {M::divide, -1, 6, -12},
        {M::multiply, INT_MAX, 3, INT_MAX - 5},  // wraps, no overflow trap
        {static_cast<M>(9), 5, 6, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GateArithmetic::PucksToAddOrSubstract(c.type, c.number, c.count), c.k)
            << static_cast<int>(c.type) << " " << c.number << " " << c.count;
}

// Needs a world because arrows and corners are components that read the transform of their object.
class TileOrientationTest : public AppRun {};

TEST_F(TileOrientationTest, ArrowAndCornerTakeTheirDirectionsFromTheYaw) {
    struct Case {
        float yaw;
        Direction arrow;
        CornerDirection corner;
        float snapped;
    } cases[] = {
        {355, Direction::North, CornerDirection::nordEast, 0},
        {91, Direction::East, CornerDirection::eastSouth, 90},
        {185, Direction::South, CornerDirection::southWest, 180},
        {260, Direction::West, CornerDirection::westNorth, 270},
        {45, Direction::South, CornerDirection::southWest, 45},  // no band: editor values stay
    };
    for (const Case& c : cases) {
        auto* a = world().CreateObject("A");
        // The yaw comes before AddComponent, because the direction is read from it there; apart
        // from the 45 degree case, no further call is made before the checks.
        a->transform.SetEulerAngles({0, c.yaw, 0});
        Arrow* arrow = a->AddComponent<Arrow>();
        // 45 degrees falls in none of the bands, so a direction is set by hand and the setup run
        // again. South must survive it and the yaw must not snap; 91, by contrast, becomes 90.
        if (c.yaw == 45) {
            arrow->direction = Direction::South;
            arrow->InitTheArrows();
        }
        EXPECT_EQ(arrow->direction, c.arrow) << c.yaw;
        EXPECT_NEAR(a->transform.eulerAngles().y, c.snapped, 1e-3) << c.yaw;

        auto* k = world().CreateObject("C");
        k->transform.SetEulerAngles({0, c.yaw, 0});
        CornerCube* corner = k->AddComponent<CornerCube>();
        if (c.yaw == 45) {
            corner->SetKind(CornerDirection::southWest);
            corner->SetDirectionCorner();
        }
        EXPECT_EQ(corner->cornerdirection, c.corner) << c.yaw;
    }
    // A yaw outside the bands is accepted silently, the 45 degree case included.
    EXPECT_FALSE(log.Contains("Rotation error"));
}

TEST_F(TileOrientationTest, MirrorSwapsWestAndEastAndCornerExitsFollowTheIncomingAxis) {
    auto* a = world().CreateObject("A");
    a->transform.SetEulerAngles({0, 270, 0});
    Arrow* arrow = a->AddComponent<Arrow>();
    // The yaw of 270 made this a west arrow. Mirroring has to change both of its direction fields
    // together, or they would disagree.
    arrow->ApplyMirror(true);
    EXPECT_EQ(arrow->direction, Direction::East);
    EXPECT_EQ(arrow->arrowDirection, ArrowDirection::east);

    // An unturned corner is nordEast. Coming in along the west-east axis it sends the character
    // out by its north side, and coming in along the other axis by its east side.
    CornerCube* c = world().CreateObject("C")->AddComponent<CornerCube>();
    EXPECT_EQ(c->Exit(Direction::West), Direction::North);
    EXPECT_EQ(c->Exit(Direction::North), Direction::East);
    c->ApplyMirror(true);  // nordEast behaves as westNorth
    EXPECT_EQ(c->cornerdirection, CornerDirection::westNorth);
    EXPECT_EQ(c->Exit(Direction::West), Direction::North);
    EXPECT_EQ(c->Exit(Direction::South), Direction::West);
    c->SetKind(CornerDirection::eastSouth);
    EXPECT_EQ(c->Exit(Direction::East), Direction::South);
}

class SwipeRecorderTest : public AppRun {};

TEST_F(SwipeRecorderTest, HeldSwipeExpiresAfterItsTime) {
    SwipeRecorder* r = world().CreateObject("P")->AddComponent<SwipeRecorder>();
    // At sixty frames a second 0.1 seconds is six frames, so a swipe is still held after five and
    // gone after the sixth.
    r->maxTimeRecordSwipe = 0.1f;
    r->Clear();
    r->AddDirectionToRecordSwipe(Direction::East);
    RunFrames(5);
    EXPECT_EQ(r->DirectionRecorded(), Direction::East);
    r->AddDirectionToRecordSwipe(Direction::West);  // a second swipe replaces the first and restarts the time
    // Ten frames have now passed since the first swipe, well over the limit, so the second is
    // still held only because its time started afresh.
    RunFrames(5);
    EXPECT_EQ(r->DirectionRecorded(), Direction::West);
    RunFrames(1);
    // Zero stands for no swipe held, and the timer is back at 0 as well, ready for the next one.
    EXPECT_EQ(r->DirectionRecorded(), Direction::Zero);
    EXPECT_EQ(r->elapsed, 0.0f);
}

}  // namespace
