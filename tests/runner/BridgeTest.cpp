// Curved bridges: boarding, the holes on the way, steering, and leaving at either end.
#include "flow/GameStateController.h"
#include "platform/path/PathShape.h"
#include "platform/physics/BoxCollider.h"
#include "runner/CubeHole.h"
#include "runner/GridFixture.h"
#include "runner/PathFollower.h"
#include "runner/SplineBridge.h"
#include "runner/SplineEntrance.h"

namespace {

class BridgeTest : public GridFixture {
protected:
    // A wall at z = 12 and z = 0, the character at z = 1, a bridge from z = 3 to z = 9 with three
    // holes on it. Leaving at the exit goes north, at the entrance south.
    void BuildBridge(int pucks) {
        // A test may build twice, and the old pointers belong to the level before.
        holes.clear();
        // Rows are listed from the far side: row i lies at z = 12 - i, so row 11 puts the
        // character at z = 1.
        std::vector<std::string> rows(13, ".");
        rows.front() = "#";
        rows.back() = "#";
        rows[11] = "P";
        Build(rows, pucks);
        SceneObject* root = world().CreateObject("Bridge");
        auto* shape = root->AddComponent<PathShape>();
        shape->SetControlPoints({{0, 0, 3}, {0.6f, 0, 6}, {0, 0, 9}});
        bridge = root->AddComponent<SplineBridge>();
        // The tag serves as the object's name too. The direction given is the way the character
        // walks on after leaving the ride at this end.
        auto tile = [&](const char* tag, float z, Direction out) {
            SceneObject* t = world().CreateObject(tag, &root->transform);
            t->tag = tag;
            t->layer = 9;
            t->transform.SetPosition({0, 0, z});
            auto* box = t->AddComponent<BoxCollider>();
            t->AddComponent<SplineEntrance>()->directionOut = out;
            return box;
        };
        bridge->colliderenter = tile("BridgeSplineEntrance", 3, Direction::South);
        bridge->colliderExit = tile("BridgeSplineExit", 9, Direction::North);
        SceneObject* holder = world().CreateObject("ObjectHolder", &root->transform);
        const VertexPath& path = shape->path();
        for (int i = 1; i <= 3; ++i) {
            SceneObject* h = world().CreateObject("Hole", &holder->transform);
            h->tag = "CubeHole";
            // Measured along the curve, at a quarter, half and three quarters of its length, so
            // the holes lie on the path where it bends aside.
            h->transform.SetPosition(path.PointAt(path.length() * static_cast<float>(i) / 4.0f));
            h->AddComponent<BoxCollider>()->isTrigger = true;
            holes.push_back(h->AddComponent<CubeHole>());
        }
        player->puckStopDoor = [](Transform* parent) { return World::Get().CreateObject("StopDoor", parent); };
        player->speedPlayer = 60;
        RunFrames(1);  // the end tiles find their holes
    }
    int filled() const {
        int n = 0;
        for (CubeHole* h : holes) n += h->isAlreadyTrigger;
        return n;
    }
    SplineBridge* bridge = nullptr;
    std::vector<CubeHole*> holes;
};

TEST_F(BridgeTest, RideForwardFillsTheHolesAndLeavesAtTheExit) {
    BuildBridge(5);
    int exits = 0;
    // Counted rather than flagged: the second check, after the character has come to rest, shows
    // that the exit is reported once.
    PathFollower::OnArrivedExitDoor.Add([&] { ++exits; });
    player->GoNorth();
    EXPECT_TRUE(RunUntil([&] { return player->onTheSplineBridge; }));
    EXPECT_FALSE(player->swipeAllow);
    EXPECT_TRUE(RunUntil([&] { return exits == 1; }));
    EXPECT_EQ(pos(), glm::vec3(0, 0, 9));
    EXPECT_EQ(filled(), 3);
    // Each hole takes a puck, and the count includes the holder: 5 + 1 - 3 = 3.
    EXPECT_EQ(player->count(), 3);
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 11));
    EXPECT_EQ(exits, 1);
    SceneObject* door = world().Find("StopDoor");
    ASSERT_NE(door, nullptr);
    // One cell past the exit tile at z = 9.
    EXPECT_EQ(door->transform.position(), glm::vec3(0, 0, 10));
    EXPECT_TRUE(bridge->colliderExit->gameObject()->activeSelf());
}

TEST_F(BridgeTest, EmptyStackStopsTheRideAndASwipeBackReturnsToTheEntrance) {
    int stuck = 0;
    Player::StuckOnBridge.Add([&stuck] { ++stuck; });
    BuildBridge(1);
    player->GoNorth();
    // Swipes are off during the ride, so swipeAllow coming back on while still on the bridge marks
    // the stop. The single puck went into the first hole.
    EXPECT_TRUE(RunUntil([&] { return player->onTheSplineBridge && player->swipeAllow; }));
    EXPECT_TRUE(log.Contains("I don't have puck and i am on a spline, i stop the player"));
    EXPECT_EQ(stuck, 1);  // the go-back warning's cue
    EXPECT_EQ(filled(), 1);
    EXPECT_EQ(player->pathFollower->speed, 0);
    const float stoppedAt = pos().z;
    RunFrames(5);
    EXPECT_EQ(pos().z, stoppedAt);
    player->GoSouth();  // steers backward
    EXPECT_TRUE(RunUntil([&] { return !player->onTheSplineBridge; }));
    EXPECT_TRUE(log.Contains("OnArrivedEntranceDoor"));
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 1));  // left south, the entrance's way out
}

TEST_F(BridgeTest, FatalBridgeHoleEndsTheRun) {
    // A controller with no states: asking it for Defeat fails and logs so, and that message is the
    // sign here that the run has ended.
    world().CreateObject("States")->AddComponent<GameStateController>();
    BuildBridge(1);
    // With this set, running out of pucks on the bridge ends the run instead of waiting for a
    // swipe back, so the stuck event stays silent.
    player->dieOnSpline = true;
    int stuck = 0;
    Player::StuckOnBridge.Add([&stuck] { ++stuck; });
    player->GoNorth();
    EXPECT_TRUE(RunUntil([&] { return log.Contains("Can't find the state named Defeat"); }));
    EXPECT_EQ(stuck, 0);
    EXPECT_FALSE(player->swipeAllow);
    EXPECT_EQ(player->pathFollower->speed, 0);
}

TEST_F(BridgeTest, NoPuckAndAnOpenFirstHoleStopsInFrontAndBoardingFromTheExitRunsBackward) {
    // Without a puck the character halts on the entrance tile at z = 3 and doesn't board.
    BuildBridge(0);
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 3));
    EXPECT_FALSE(player->onTheSplineBridge);

    // Sets the fixture up again for a second ride, which starts beyond the exit, at z = 11, and
    // heads south.
    SetUp();
    BuildBridge(4);
    player->transform().SetPosition(At(0, 11));
    player->GoSouth();
    EXPECT_TRUE(RunUntil([&] { return player->onTheSplineBridge; }));
    EXPECT_TRUE(player->goingDownOnSpline);
    EXPECT_EQ(player->pathFollower->endOfPathType, EndOfPathType::entrance);
    EXPECT_TRUE(RunUntil([&] { return !player->onTheSplineBridge; }));
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 1));
    // The same three holes, met in reverse order, with one of the four pucks to spare.
    EXPECT_EQ(filled(), 3);
}

// Headings near an axis give one direction and the diagonals two, while 0 and 30 give none. The
// order inside a list counts, as whole vectors are compared. Backward holds the opposite of each
// forward entry in the same place: 135 gives South, East and North, West.
TEST(BridgeSteeringTest, SwipesThatMoveTheRideByPathHeading) {
    using D = Direction;
    using L = std::vector<Direction>;
    struct Case {
        float h;
        L forward, backward;
    } cases[] = {
        {15, {D::North}, {D::South}},           {45, {D::North, D::East}, {D::South, D::West}},
        {90, {D::East}, {D::West}},             {135, {D::South, D::East}, {D::North, D::West}},
        {200, {D::South}, {D::North}},          {225, {D::West, D::South}, {D::East, D::North}},
        {270, {D::West}, {D::East}},            {315, {D::West, D::North}, {D::East, D::South}},
        {345, {D::North}, {D::South}},          {0, {}, {}},
        {30, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathFollower::ForwardDirections(c.h), c.forward) << c.h;
        EXPECT_EQ(PathFollower::BackwardDirections(c.h), c.backward) << c.h;
    }
}

}  // namespace
