// The game's curved bridges as the level builder lays them: the path through every hole, the ride
// that pays one puck per hole, and the stop and return when the stack runs out.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/BridgeTemplates.h"
#include "content/TileTemplates.h"
#include "platform/path/PathShape.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Resources.h"
#include "runner/CubeHole.h"
#include "runner/GridFixture.h"
#include "runner/LdPattern.h"
#include "runner/PathFollower.h"
#include "runner/PatternFactory.h"
#include "runner/PatternFile.h"
#include "runner/SplineBridge.h"
#include "runner/SplineEntrance.h"

namespace {

Template BridgePattern(const std::string& name) {
    std::ifstream in(Resources::root() + "/patterns/_Fixed/" + name + ".pattern");
    std::stringstream text;
    text << in.rdbuf();
    PatternParse p = PatternFile::Parse(text.str(), name, name);
    EXPECT_TRUE(p.ok) << name;
    return content::CurvedBridge(PatternFactory::MakeTemplate(std::move(p.asset)));
}

class CurvedBridgeTest : public GridFixture {
protected:
    // A lane along x = 0: a wall at z = 0, the character at z = 1, the bridge's entry at z = 4, and
    // past its exit a landing of two cells before a wall.
    void Lay(const std::string& name, int pucks) {
        content::RegisterTileTemplates();
        root = BridgePattern(name)(nullptr);
        ASSERT_NE(root, nullptr);
        const float length = root->GetComponent<LdPattern>()->patternLength;
        root->transform.SetPosition({0, 0, 3.5f});
        std::vector<std::string> rows(static_cast<size_t>(length) + 7, " ");  // the first line is the north
        rows.front() = "#";
        rows[rows.size() - 2] = "P";
        rows.back() = "#";
        Build(rows, pucks);
        bridge = root->GetComponent<SplineBridge>();
        RunFrames(1);
    }
    std::vector<CubeHole*> Holes() const {
        std::vector<CubeHole*> out;
        for (Transform* t : root->transform.Find("ObjectHolder")->children()) out.push_back(t->gameObject()->GetComponent<CubeHole>());
        return out;
    }
    int Filled() const {
        int n = 0;
        for (CubeHole* h : Holes()) n += h->isAlreadyTrigger;
        return n;
    }
    SceneObject* root = nullptr;
    SplineBridge* bridge = nullptr;
};

TEST_F(CurvedBridgeTest, PathRunsFromTheEntryThroughEveryHoleInOrderToTheExit) {
    for (auto [name, holes, climb] : {std::tuple{"Spline10", 10, 0.0f}, std::tuple{"Spline80", 80, 0.0f},
                                      std::tuple{"Stairs30", 30, 6.0f}}) {
        SCOPED_TRACE(name);
        Lay(name, 0);
        ASSERT_NE(bridge, nullptr);
        const VertexPath& path = root->GetComponent<PathShape>()->path();
        const glm::vec3 in = bridge->colliderenter->transform().position();
        const glm::vec3 out = bridge->colliderExit->transform().position();
        EXPECT_EQ(bridge->colliderenter->transform().parent(), &root->transform);
        EXPECT_NEAR(glm::length(path.PointAt(0) - in), 0, 0.01f);
        EXPECT_NEAR(glm::length(path.PointAt(path.length(), PathEnd::Stop) - out), 0, 0.01f);
        EXPECT_NEAR(out.y - in.y, climb, 1e-4f);
        // Whole cells: the end tiles and the holes stand on cell centres.
        const std::vector<CubeHole*> h = Holes();
        ASSERT_EQ(static_cast<int>(h.size()), holes);
        float last = 0;
        for (CubeHole* hole : h) {
            const glm::vec3 local = hole->transform().localPosition();
            EXPECT_EQ(local.x, std::round(local.x));
            EXPECT_EQ(local.z - 0.5f, std::floor(local.z));
            const glm::vec3 p = hole->transform().position();
            const float d = path.ClosestDistance(p);
            EXPECT_NEAR(glm::length(path.PointAt(d) - p), 0, 0.02f);
            EXPECT_GT(d, last);
            last = d;
        }
        EXPECT_EQ(bridge->colliderenter->GetComponent<SplineEntrance>()->firstcubeHole.get(), h.front());
        EXPECT_EQ(bridge->colliderExit->GetComponent<SplineEntrance>()->lastCubeHole.get(), h.back());
        TearDown();
        SetUp();
    }
}

// The ride pays the holes one by one in their order along the path, whatever the bridge's size.
TEST_F(CurvedBridgeTest, RideAcrossTakesOnePuckPerHoleInOrderAndLeavesNorth) {
    for (auto [name, holes] : {std::pair{"Spline10", 10}, std::pair{"Spline35", 35}, std::pair{"Spline80", 80}}) {
        SCOPED_TRACE(name);
        Lay(name, holes + 2);
        const std::vector<CubeHole*> h = Holes();
        std::vector<CubeHole*> order;
        player->GoNorth();
        ASSERT_TRUE(RunUntil([&] {
            for (CubeHole* hole : h)
                if (hole->isAlreadyTrigger && std::find(order.begin(), order.end(), hole) == order.end()) order.push_back(hole);
            return !player->onTheSplineBridge && order.size() == h.size();
        }, 1200));
        EXPECT_EQ(order, h);
        EXPECT_EQ(player->count(), 3);  // two pucks and the holder
        ASSERT_TRUE(RunUntilStill());
        EXPECT_EQ(pos(), At(0, static_cast<int>(root->GetComponent<LdPattern>()->patternLength) + 5));
        TearDown();
        SetUp();
    }
}

// Too few pucks: the ride stops on the last hole paid with input open; a swipe back along the
// path returns to the entry and slides south off it; the holes paid stay paid, so the next ride
// across takes only the rest.
TEST_F(CurvedBridgeTest, ShortStackStopsOnTheBridgeAndTheRestIsPaidOnTheNextRide) {
    Lay("Spline10", 4);
    player->GoNorth();
    ASSERT_TRUE(RunUntil([&] { return player->onTheSplineBridge && player->swipeAllow; }, 600));
    EXPECT_EQ(Filled(), 4);
    EXPECT_EQ(player->count(), 1);
    EXPECT_NEAR(glm::length(pos() - Holes()[3]->transform().position()), 0, 0.05f);
    RunFrames(5);
    EXPECT_NEAR(glm::length(pos() - Holes()[3]->transform().position()), 0, 0.05f);
    // The fourth hole lies on a row run east: west is the way back.
    const std::vector<Direction> back = player->pathFollower->GetOppositeDirectionFromDirectionOnThePath();
    ASSERT_FALSE(back.empty());
    player->GoInDirection(back.front());
    ASSERT_TRUE(RunUntil([&] { return !player->onTheSplineBridge; }, 600));
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 1));
    EXPECT_EQ(Filled(), 4);

    // Boarding again with no puck: the first holes are paid, so the ride goes on to the first open
    // one and stops there, even when the last puck laid went into a hole elsewhere in the level.
    SceneObject* elsewhere = world().CreateObject("HoleElsewhere");
    elsewhere->transform.SetPosition({2, 0, 9});
    player->lastPuckPutOnBridge = elsewhere;
    player->GoNorth();
    ASSERT_TRUE(RunUntil([&] { return player->onTheSplineBridge && player->swipeAllow; }, 600));
    EXPECT_LT(glm::length(pos() - Holes()[4]->transform().position()), 1.0f);
    EXPECT_EQ(Filled(), 4);
    player->GoInDirection(player->pathFollower->GetOppositeDirectionFromDirectionOnThePath().front());
    ASSERT_TRUE(RunUntil([&] { return !player->onTheSplineBridge; }, 600));
    ASSERT_TRUE(RunUntilStill());

    player->StartRoutine(player->AddOrRemoveNumberOfPucks_Coroutine(6, false, true));
    RunFrames(2);
    player->GoNorth();
    ASSERT_TRUE(RunUntil([&] { return !player->onTheSplineBridge && Filled() == 10; }, 1200));
    EXPECT_EQ(player->count(), 1);
}

// An empty stack in front of an unpaid bridge: the character stops on the entry tile and a
// straight slide north from there does not cross the bridge.
TEST_F(CurvedBridgeTest, EmptyStackStopsOnTheEntryAndCannotSlideAcross) {
    Lay("Spline10", 0);
    player->GoNorth();
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 4));
    EXPECT_FALSE(player->onTheSplineBridge);
    player->GoNorth();
    RunUntilStill();
    EXPECT_LT(pos().z, 5.0f);
    EXPECT_EQ(Filled(), 0);
}

}  // namespace
