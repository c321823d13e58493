// The puck stack: gates, buy-puck tiles, holes, wall blocks, bumps, keys and diamonds.
#include <algorithm>

#include "platform/physics/BoxCollider.h"
#include "runner/CubeHole.h"
#include "runner/CubeMultiplier.h"
#include "runner/GridFixture.h"
#include "runner/LastPositionRecorder.h"
#include "runner/Puck.h"
#include "runner/PuckDiamond.h"
#include "runner/WallBlockTile.h"

namespace {

class StackTest : public GridFixture {};

TEST_F(StackTest, GateChangesTheCountAndHidesItself) {
    using M = MultiplierType;
    struct Case {
        M type;
        int number, pucks, count;
    } cases[] = {
        {M::multiply, 2, 5, 12}, {M::divide, 2, 5, 3}, {M::substract, 10, 4, 1},
        {M::divide, 0, 5, 1},    {M::add, 3, 1, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        Build({"M", ".", "P"}, c.pucks);
        auto* gate = Cell('M')->GetComponent<CubeMultiplier>();
        gate->multiplierType = c.type;
        gate->number = c.number;
        player->speedPlayer = 60;
        player->GoNorth();
        // Arrival on frame 1, the reaction on frame 3, the gate hidden 0.1 s (6 frames) later.
        int frames = 0;
        EXPECT_TRUE(RunUntil([&] { return !Cell('M')->activeSelf() || ++frames > 100; })) << c.number;
        EXPECT_EQ(frames, 9) << c.number;
        RunSeconds(0.5);
        EXPECT_EQ(player->count(), c.count) << static_cast<int>(c.type) << " " << c.number;
        EXPECT_TRUE(player->swipeAllow);
        TearDown();
    }
}

// While a gate's or a buy-puck tile's pucks arrive the character waits on it with input shut; a
// swipe made then is carried out once the last puck is in, however soon or late in the pour it
// came, so the next slide always leaves with the whole stack. One made on the way to the tile is
// dropped, as at every tile but a plain wall. The pucks' video paying during a gate's pour pours
// beside it, and the swipe waits for the last puck of both.
TEST_F(StackTest, ASwipeDuringAPourGoesOnWithTheWholeStack) {
    struct Case {
        const char* when;
        char tile;            // M: a gate adding 20, B: a buy-puck tile (10)
        double afterArrival;  // below 0: during the slide to the tile
        bool carriedOut;
        double videoAt = -1;  // from 0: the pucks' video (10) pays then, after the arrival
    } cases[] = {
        {"on the way", 'M', -1, false}, {"soon", 'M', 0.1, true}, {"mid-pour", 'M', 0.5, true},
        {"near the end", 'M', 0.9, true}, {"after", 'M', 2.0, true},   {"buy, soon", 'B', 0.1, true},
        {"buy, mid-pour", 'B', 0.3, true}, {"gate and video", 'M', 0.3, true, 0.1},
    };
    for (const Case& c : cases) {
        SetUp();
        Build({"#", std::string(1, c.tile) + "..#", ".", ".", ".", "P"});
        const int whole = (c.tile == 'M' ? 21 : 11) + (c.videoAt >= 0 ? 10 : 0);
        if (c.tile == 'M') {
            auto* gate = Cell('M')->GetComponent<CubeMultiplier>();
            gate->multiplierType = MultiplierType::add;
            gate->number = 20;  // 20 pucks 0.04 s apart: about a second
        }
        player->speedPlayer = 60;
        player->GoNorth();
        if (c.afterArrival < 0) {
            RunFrames(1);
            player->GoEast();
        }
        ASSERT_TRUE(RunUntil([&] { return pos() == At(0, 4); }, 60)) << c.when;
        if (c.videoAt >= 0) {
            RunSeconds(c.videoAt);
            player->numberOfPucksToAddAtStartRV = 10;
            player->AddPucksAtStartListener();
        }
        if (c.afterArrival >= 0) {
            RunSeconds(c.afterArrival - std::max(c.videoAt, 0.0));
            player->GoEast();
        }
        int countLeaving = -1;
        RunUntil([&] {
            if (countLeaving < 0 && pos() != At(0, 4)) countLeaving = player->count();
            return false;
        }, 180);
        EXPECT_EQ(player->count(), whole) << c.when;
        EXPECT_EQ(Cell(c.tile)->activeSelf(), c.tile == 'B') << c.when;  // the gate hides, the buy tile stays
        EXPECT_TRUE(player->swipeAllow) << c.when;
        if (c.carriedOut) {
            EXPECT_EQ(pos(), At(2, 4)) << c.when;
            EXPECT_EQ(countLeaving, whole) << c.when;
        } else {
            EXPECT_EQ(pos(), At(0, 4)) << c.when;
        }
        TearDown();
    }
}

TEST_F(StackTest, BuyPuckTileAddsTenEachTimeAndStays) {
    Build({"B", ".", "P", "#"});
    player->speedPlayer = 60;
    for (int round = 1; round <= 2; ++round) {
        player->GoNorth();
        EXPECT_TRUE(RunUntilStill());
        EXPECT_EQ(player->count(), 1 + 10 * round);
        player->GoSouth();
        EXPECT_TRUE(RunUntilStill());
    }
    EXPECT_TRUE(Cell('B')->activeSelf());
    EXPECT_EQ(collected, 0);  // added pucks are not collected ones
}

TEST_F(StackTest, HoleTakesTheBottomPuckAndLaysABridgePuck) {
    Build({"#", ".", "H", ".", "P"}, 2);
    SceneObject* hole = Cell('H');
    Ref<SceneObject> bottom = player->stackedPucks.front();
    player->speedPlayer = 60;
    player->GoNorth();
    EXPECT_TRUE(RunUntil([&] { return hole->GetComponent<CubeHole>()->isAlreadyTrigger; }));
    EXPECT_EQ(player->count(), 2);
    EXPECT_FALSE(hole->GetComponent<Collider>()->enabled());
    EXPECT_EQ(player->lastPuckPutOnBridge.get(), hole);
    RunSeconds(0.2);
    EXPECT_FALSE(bottom->activeSelf());
    SceneObject* laid = world().Find("BridgePuck");
    ASSERT_NE(laid, nullptr);
    EXPECT_FLOAT_EQ(laid->transform.position().y, -0.25f);
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 2));  // the hole stopped the slide; filled, it no longer stops one
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 3));
}

TEST_F(StackTest, HoleWithoutPuckSendsTheCharacterBackAndRecordsWhereItStands) {
    Build({"#", ".", ".", "H", ".", ".", "P"});
    player->speedPlayer = 60;
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(pos(), At(0, 2));
    EXPECT_FALSE(Cell('H')->GetComponent<CubeHole>()->isAlreadyTrigger);
    EXPECT_TRUE(player->swipeAllow);
    // A revive returns to the last recorded stop: the cell before the hole, not the hole.
    EXPECT_EQ(positions->ReturnLastPosition(), At(0, 2));
}

TEST_F(StackTest, FinalLineHolesCountAndAnEmptyStackEndsTheRun) {
    Build({"#", ".", "H", "H", ".", "P"}, 1);
    // The final line's holes take pucks by contact only; the planning ray passes over them.
    Cell('H', 0)->layer = 0;
    Cell('H', 1)->layer = 0;
    player->atTheEnd = true;
    int finished = 0;
    Player::OnFinishfillHoles.Add([&] { ++finished; });
    player->speedPlayer = 60;
    player->GoNorth();
    EXPECT_TRUE(RunUntil([&] { return finished == 1; }));
    EXPECT_EQ(player->numberOfPucksInHolesLastLine, 1);
    EXPECT_TRUE(log.Contains("I don't have puck and i am at the end, i stop the player"));
    EXPECT_TRUE(log.Contains("victory in 0.6"));
    EXPECT_FALSE(player->isMovingToTarget);
    EXPECT_TRUE(player->arrivedAtDestination);
}

TEST_F(StackTest, WallBlockIsClimbedByPayingItsPrice) {
    struct Case {
        int pucks;
        bool inMiddle;
        float y;
        int count;
        bool ended;
    } cases[] = {
        {5, false, 1.0f, 1, false},  // exactly the price: climbed, nothing left
        {4, true, 0.0f, 5, false},   // a middle block: the player may swipe again
        {4, false, 0.0f, 5, true},   // the last block: the run ends
    };
    for (const Case& c : cases) {
        SetUp();
        Build({"W", ".", "P"}, c.pucks);
        auto* block = Cell('W')->GetComponent<WallBlockTile>();
        block->sizeInPuckNumber = 5;
        block->isInMiddle = c.inMiddle;
        player->isEndSequence = true;
        player->speedPlayer = 60;
        player->GoNorthAtTheEnd();
        RunFrames(10);
        EXPECT_FLOAT_EQ(pos().y, c.y) << c.pucks << c.inMiddle;
        EXPECT_EQ(player->count(), c.count) << c.pucks << c.inMiddle;
        EXPECT_EQ(block->GetNumberOfPuckInLeftStack(), c.count == 1 ? 5 : 0);
        EXPECT_EQ(log.Contains("victory in 0.1"), c.ended);
        if (!c.ended && c.count > 1) {
            EXPECT_TRUE(player->swipeAllow);
            EXPECT_FALSE(player->isEndSequence);
        }
        TearDown();
    }
}

TEST_F(StackTest, BumpOpensInputAtOnceAndRemovesPucksFromAFifthOfASecond) {
    Build({"#", ".", ".", ".", ".", ".", ".", "P"}, 3);
    player->speedPlayer = 30;
    player->GoNorth();
    RunFrames(3);
    player->BumpEnemy(12);
    EXPECT_TRUE(player->swipeAllow);
    EXPECT_FALSE(player->isMovingToTarget);
    EXPECT_EQ(pos().z, std::nearbyint(pos().z));
    RunSeconds(0.15);
    EXPECT_EQ(player->count(), 4);
    RunSeconds(0.3);
    EXPECT_EQ(player->count(), 1);  // stops at the empty stack
    EXPECT_TRUE(player->swipeAllow);
}

TEST_F(StackTest, KeyCountsAtPickupAndDiamondsPayOutWithoutStacking) {
    Build({"#", ".", "o", ".", ".", "P"});
    SceneObject* key = world().CreateObject("Key");
    key->transform.SetPosition(At(0, 3) + glm::vec3(0, 0.7f, 0));
    auto* puck = Cell('o')->GetComponent<Puck>();
    puck->has_key = true;
    puck->keyIfAny = key;
    int keys = 0;
    Player::OnAddOneKeyDuringPlay.Add([&] { ++keys; });

    SceneObject* slot = world().CreateObject("Diamonds");
    slot->transform.SetPosition(At(0, 2));
    slot->layer = 8;
    slot->AddComponent<BoxCollider>()->isTrigger = true;
    slot->AddComponent<PuckDiamond>();
    int diamonds = 0;
    Player::OnEatingPuckDiamond.Add([&](SceneObject*) { ++diamonds; });

    player->speedPlayer = 60;
    player->GoNorth();
    EXPECT_TRUE(RunUntil([&] { return keys == 1; }));
    EXPECT_TRUE(key->activeSelf());  // its effect waits for the key's short rise
    EXPECT_TRUE(RunUntilStill());
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(diamonds, 1);
    EXPECT_EQ(player->count(), 2);
    EXPECT_EQ(collected, 1);
}

TEST_F(StackTest, ZooTriggersRaiseTheirEventsAsTheCharacterPasses) {
    Build({"#", ".", ".", ".", ".", ".", "P"});
    auto zone = [&](const char* tag, int z) {
        SceneObject* o = world().CreateObject(tag);
        o->tag = tag;
        o->transform.SetPosition(At(0, z));
        o->AddComponent<BoxCollider>()->isTrigger = true;
    };
    zone("ZooBridge", 2);
    zone("FreeAnimalCentralIsland", 4);
    int closedBridge = 0, openedIsland = 0, closedIsland = 0;
    Player::OnCloseBuyMapExtensionPopUp.Add([&] { ++closedBridge; });
    Player::OnOpenFreeAnimalIsland.Add([&] { ++openedIsland; });
    Player::OnCloseFreeAnimalIsland.Add([&] { ++closedIsland; });
    player->speedPlayer = 30;
    player->GoNorth();
    EXPECT_TRUE(RunUntilStill());
    EXPECT_EQ(closedBridge, 1);
    EXPECT_EQ(openedIsland, 1);
    EXPECT_EQ(closedIsland, 1);
}

TEST_F(StackTest, EveryChangeNotifiesTheCount) {
    std::vector<int> heights;
    Player::OnRefreshHeight.Add([&](int n) { heights.push_back(n); });
    Build({"P"}, 2);
    EXPECT_EQ(heights, (std::vector<int>{2, 3}));
    player->RemoveOrAddPuck_Function(5, true, true);
    EXPECT_EQ(heights, (std::vector<int>{2, 3, 2, 1}));
    EXPECT_TRUE(player->swipeAllow);
}

}  // namespace
