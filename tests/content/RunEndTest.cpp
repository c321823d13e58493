// The endings of a run in the game scene, played by real swipes and taps: the extra pucks taken at
// the final line and the slide on, the room's multiplier, the idle timer held on the final line,
// a fall and its revive, and the bridges' holes and the door behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/TimerLastTouch.h"
#include "content/Content.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/GameSceneRun.h"
#include "harness/LevelPlay.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Text.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/save/SaveFile.h"
#include "runner/CamLocalZMover.h"
#include "runner/CamMover.h"
#include "runner/CubeHole.h"
#include "runner/CubeStopDoor.h"
#include "runner/EndOfRun.h"
#include "runner/CubeMultiplier.h"
#include "runner/FinalRoom.h"
#include "runner/LightUp_Ground.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "runner/SplineBridge.h"
#include "runner/SplineEntrance.h"
#include "runner/WallBlockTile.h"
#include "content/LevelContent.h"
#include "harness/InputDriver.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "runner/LastPositionRecorder.h"
#include "platform/physics/Rigidbody.h"

namespace {

class RunEnd : public GameSceneRun {
protected:
    void LoadGame(int level) {
        GameSceneRun::LoadGame(level);
        player = FindObjectOfType<Player>();
        ASSERT_NE(player, nullptr);
    }
    // The room of the final line under the character, or null.
    const FinalRoom* RoomUnder() {
        const FinalRoom* best = nullptr;
        const glm::vec3 at = player->transform().position();
        for (FinalRoom* r : world().FindObjectsOfType<FinalRoom>())
            for (const auto& h : r->holes)
                if (h && std::abs(h->transform.position().x - at.x) < 0.5f &&
                    std::abs(h->transform.position().z - at.z) < 0.5f)
                    best = r;
        return best;
    }
    // The direction (a Direction's value) whose planning ray, from where the character stands,
    // first meets an object `hit` accepts, or -1.
    int SwipeToward(const std::function<bool(const SceneObject*)>& hit) {
        const glm::vec3 dirs[] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
        for (int d = 0; d < 4; ++d) {
            RaycastHit h;
            if (Physics::Raycast(player->transform().position() + glm::vec3(0, 0.1f, 0), dirs[d], h, 500,
                                 player->layerWall) &&
                hit(h.collider->gameObject()))
                return d;
        }
        return -1;
    }
    static constexpr SwipeDirection kSwipes[] = {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left,
                                                 SwipeDirection::Right};  // by Direction
    static constexpr const char* kWatch = "CanvasGame/AddExtraPuckEndOffer/WatchVideo";
    Player* player = nullptr;
    ServiceDriver services;
};

}  // namespace

// Level 1's shortest play runs out of pucks on the final line: the video's pucks fill the hole and
// the character slides on along the line to its perfect end.
TEST_F(RunEnd, TheExtraPucksVideoFillsTheHoleAndTheCharacterSlidesOnToAPerfectEnd) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    LoadGame(1);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Play(swipes);
    ASSERT_TRUE(player->atTheEnd);
    ASSERT_TRUE(RunUntil([&] { return Shown(kWatch); }, 600));
    // The offer dims the run's own buttons and takes their taps.
    EXPECT_FALSE(ClickByPath("CanvasGame/ReplayButton"));
    // Entering the final line held the idle timer: no idle interstitial during the offer.
    EXPECT_FALSE(TimerLastTouch::instance->timerTouchIsOn);

    const glm::vec3 stoppedAt = player->transform().position();
    const int filled = player->numberOfPucksInHolesLastLine;
    const int extra = FindObjectOfType<LevelBuilder>()->extraPucksTotal - filled;
    ASSERT_GT(extra, 1);
    int most = 0;
    Player::OnRefreshHeight.Add([&](int n) { most = std::max(most, n); });
    ASSERT_TRUE(ClickByPath(kWatch));
    ASSERT_TRUE(RunUntil([&] { return player->transform().position().z > stoppedAt.z + 1; }, 600));
    EXPECT_EQ(most, extra + 1);  // the pucks and the holder, before the first drops into the hole
    EXPECT_NEAR(player->transform().position().y, stoppedAt.y + EndOfRun::kLastHoleSink, 0.01f);

    // With them the line is run to its perfect tile: each puck left turns into a coin and a point,
    // 0.05 s apart, and the victory follows about 1.6 s after the last.
    ASSERT_TRUE(RunUntil([&] { return player->madeAPerfect; }, 1200));
    EXPECT_GT(player->numberOfPucksInHolesLastLine, filled + 1);
    const int c = player->count();
    ASSERT_GE(c, 1);
    const int coins = SharedInt::Get("variableMoneyLevel").value, score = SharedInt::Get("scoreLevelVariable").value;
    double seconds = 0;
    bool won = false;
    GameManager::OnVictory.Add([&] { won = true; });
    for (; !won && seconds < 10; seconds += kFrame) RunFrames(1);
    ASSERT_TRUE(won);
    EXPECT_NEAR(seconds, 0.05 * (c - 1) + 1.6, 0.1);
    EXPECT_EQ(SharedInt::Get("variableMoneyLevel").value, coins + c - 1);
    EXPECT_EQ(SharedInt::Get("scoreLevelVariable").value, score + c - 1);
    EXPECT_EQ(player->count(), 1);
    EXPECT_FLOAT_EQ(player->multiplicatorVictory, 5);  // the chest room
    EXPECT_NE(world().Find("Confettis"), nullptr);
    EXPECT_EQ(top(), "Victory");
}

// Without the offer (the rewarded flag off) the empty stack wins 1.1 s after the last hole, paid
// at the multiplier of the room it stopped in: 1.0 for the first room and 0.1 more for each after,
// as each room shows over it in its own colour.
TEST_F(RunEnd, WithoutTheOfferAnEmptyStackWinsInTheRoomItStoppedIn) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    LoadGame(1);
    AdsManager::instance->rewardedGoAllTheWay = false;
    bool lastHole = false, won = false;
    Player::OnFinishfillHoles.Add([&] { lastHole = true; });
    GameManager::OnVictory.Add([&] { won = true; });
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Play(swipes);
    ASSERT_TRUE(RunUntil([&] { return lastHole; }, 600));
    double seconds = 0;
    for (; !won && seconds < 5; seconds += kFrame) RunFrames(1);
    ASSERT_TRUE(won);
    EXPECT_NEAR(seconds, 1.1, 0.05);
    EXPECT_FALSE(Shown(kWatch));

    // Along the line: the rooms at 1.0, 1.1, 1.2 ... and the single blocks after them at 0.1 more.
    std::vector<FinalRoom*> line;
    for (FinalRoom* r : world().FindObjectsOfType<FinalRoom>())
        if (!r->isFinalRoom) line.push_back(r);
    std::sort(line.begin(), line.end(),
              [](FinalRoom* a, FinalRoom* b) { return a->transform().position().z < b->transform().position().z; });
    int rooms = 0;
    for (FinalRoom* r : line) rooms += r->holes.size() > 1;
    int k = 0;
    for (FinalRoom* r : line) {
        const float expected = 1.0f + 0.1f * static_cast<float>(r->holes.size() > 1 ? k++ : rooms);
        EXPECT_NEAR(r->multiplicateurFinalRoom, expected, 1e-4f) << "at z " << r->transform().position().z;
        // Each room shows its multiplier over it, and its floor takes its colour of the gradient.
        if (r->holes.size() > 1) {
            ASSERT_NE(r->label.get(), nullptr);
            EXPECT_EQ(r->label->text, text::FixedText(expected, 1) + "x");
        }
        const MeshRenderer* floor = r->holes.front()->GetComponentInChildren<MeshRenderer>();
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->sharedMaterial->color, r->GetComponent<LightUp_Ground>()->colorToAssign);
    }
    const FinalRoom* room = RoomUnder();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->isFinalRoom);
    EXPECT_FLOAT_EQ(player->multiplicatorVictory, room->multiplicateurFinalRoom);
}

// Level 4 (the first animal level) opens its final line with stairs. With the gate of its last piece giving nothing, its
// shortest play climbs the first wall blocks (five pucks each, a unit up each) and is short for the
// next one: the run is won there, paid the line's first multiplier, not nothing.
TEST_F(RunEnd, AStackTooShortForTheNextStairWinsThereAtTheLinesFirstMultiplier) {
    const std::vector<Direction> swipes = Solve(4, LevelKind::Animal);
    ASSERT_FALSE(swipes.empty());
    LoadGame(4);
    AdsManager::instance->rewardedGoAllTheWay = false;
    // The gate still stops the character where the play expects it, and adds no puck.
    std::vector<CubeMultiplier*> gates = world().FindObjectsOfType<CubeMultiplier>();
    ASSERT_EQ(gates.size(), 1u);
    gates.front()->number = 0;
    const std::vector<WallBlockTile*> blocks = world().FindObjectsOfType<WallBlockTile>();
    ASSERT_FALSE(blocks.empty());
    bool won = false;
    GameManager::OnVictory.Add([&] { won = true; });
    int climbed = 0;
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Play(swipes);
    ASSERT_TRUE(RunUntil([&] { return won; }, 600));
    for (const WallBlockTile* b : blocks) {
        if (b->GetNumberOfPuckInLeftStack() == 0) continue;
        ++climbed;
        EXPECT_EQ(b->GetNumberOfPuckInLeftStack(), b->sizeInPuckNumber);  // paid in full or not at all
    }
    ASSERT_GE(climbed, 1);
    ASSERT_LT(climbed, static_cast<int>(blocks.size()));
    EXPECT_EQ(player->numberOfPucksInHolesLastLine, 0);
    EXPECT_NEAR(player->transform().position().y, static_cast<float>(climbed), 0.01f);  // a unit up for each
    EXPECT_LT(player->count() - 1, blocks.front()->sizeInPuckNumber);
    EXPECT_FLOAT_EQ(player->multiplicatorVictory, 1.0f);
}

// Each hole of a curved bridge keeps the puck laid in it, and once the character is off a bridge
// a door shuts its exit behind it.
TEST_F(RunEnd, BridgeHolesKeepTheirPucksAndADoorShutsTheExitBehindTheCharacter) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    LoadGame(1);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    std::vector<SplineBridge*> bridges = world().FindObjectsOfType<SplineBridge>();
    ASSERT_FALSE(bridges.empty());
    std::sort(bridges.begin(), bridges.end(), [](SplineBridge* a, SplineBridge* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    const glm::vec3 exit = bridges.front()->colliderExit->transform().position();
    size_t i = 0;
    // Along the play past the first bridge, to a stop from which a slide leads back to its door.
    int toDoor = -1;
    while (i < swipes.size() && toDoor < 0) {
        Play({swipes[i++]});
        const SceneObject* door = player->puckStopDoorInstanciated.get();
        if (door && player->transform().position().z > exit.z)
            toDoor = SwipeToward([door](const SceneObject* o) { return o == door; });
    }
    ASSERT_GE(toDoor, 0) << "no stop of the play in line with the door";
    // The model rides on its stack wherever the slides took it.
    const glm::vec3 model = world().Find("CharacterParent")->transform.position();
    EXPECT_NEAR(model.x, player->transform().position().x, 0.01f);
    EXPECT_NEAR(model.z, player->transform().position().z, 0.01f);
    EXPECT_NEAR(model.y, player->transform().position().y + player->puckHeight * (player->count() - 1), 0.01f);

    int holes = 0, paid = 0;
    for (Transform* h : bridges.front()->transform().Find("ObjectHolder")->children()) {
        ++holes;
        paid += h->gameObject()->GetComponent<CubeHole>()->isAlreadyTrigger;
    }
    EXPECT_EQ(paid, holes);
    Transform* laid = FindObjectOfType<LevelBuilder>()->GetLevelRootSplinePuck();
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(static_cast<int>(laid->children().size()), paid);

    SceneObject* door = player->puckStopDoorInstanciated.get();
    ASSERT_NE(door, nullptr);
    EXPECT_NEAR(door->transform.position().z, exit.z + 1, 0.01f);
    EXPECT_NEAR(door->transform.position().x, exit.x, 0.01f);
    // The door is a stop with a gate: a slide back toward the exit stops in the doorway with the
    // gate open, and the gate shuts again as the character sets off.
    EXPECT_EQ(door->tag, "CubeStop");
    CubeStopDoor* stopDoor = door->GetComponent<CubeStopDoor>();
    ASSERT_TRUE(stopDoor && stopDoor->gate);
    EXPECT_TRUE(stopDoor->gate->activeSelf());
    Play({static_cast<Direction>(toDoor)});
    EXPECT_NEAR(player->transform().position().x, door->transform.position().x, 0.01f);
    EXPECT_NEAR(player->transform().position().z, door->transform.position().z, 0.01f);
    EXPECT_FALSE(stopDoor->gate->activeSelf());
    Play({static_cast<Direction>(toDoor ^ 1)});  // back the way it came
    EXPECT_GT(glm::length(player->transform().position() - door->transform.position()), 0.5f);
    EXPECT_TRUE(stopDoor->gate->activeSelf());
    EXPECT_FALSE(player->onTheSplineBridge);
}

// A swipe made as the character comes off a curved bridge, in the frame before the bridge sends it
// out, waits as one made during the ride: the character leaves the exit the way the bridge points,
// instead of being sent back onto the bridge by a swipe back.
TEST_F(RunEnd, ASwipeAsTheCharacterComesOffABridgeWaitsForTheSlideOut) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    LoadGame(1);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    // Along the play until a swipe sets the character on a bridge.
    for (size_t i = 0; i < swipes.size() && !player->onTheSplineBridge; ++i) {
        ASSERT_TRUE(RunUntil([&] { return player->swipeAllow; }, 600));
        InputDriver::Swipe(swipes[i]);
        int still = 0;
        RunUntil([&] {
            still = player->swipeAllow && !player->isMovingToTarget ? still + 1 : 0;
            return player->onTheSplineBridge || still >= 3;
        }, 1200);
    }
    ASSERT_TRUE(player->onTheSplineBridge);
    ASSERT_TRUE(RunUntil([&] { return !player->onTheSplineBridge; }, 1200));
    // Off at the exit tile it stands on (the ride went forward).
    const glm::vec3 exit = player->transform().position();
    const SplineEntrance* end = nullptr;
    for (SplineBridge* b : world().FindObjectsOfType<SplineBridge>())
        if (b->colliderExit && glm::length(b->colliderExit->transform().position() - exit) < 0.01f)
            end = b->colliderExit->GetComponent<SplineEntrance>();
    ASSERT_NE(end, nullptr);
    const Direction out = end->directionOut;
    // The swipe reaches the game at the next frame's input, before the bridge's own slide.
    InputDriver::Swipe(direction::FromInt(static_cast<int>(out) ^ 1));
    glm::vec3 firstStep(0);
    ASSERT_TRUE(RunUntil([&] {
        firstStep = player->transform().position() - exit;
        return glm::length(firstStep) > 0.01f;
    }, 30));
    EXPECT_GT(glm::dot(glm::normalize(firstStep), direction::ToVector(out)), 0.99f);
    EXPECT_FALSE(player->onTheSplineBridge);
}

namespace {

// The final line as the builder laid it: its rooms and single blocks in the order the character
// meets them.
std::vector<FinalRoom*> LineRooms() {
    std::vector<FinalRoom*> line;
    for (FinalRoom* r : World::Get().FindObjectsOfType<FinalRoom>())
        if (!r->isFinalRoom) line.push_back(r);
    std::sort(line.begin(), line.end(),
              [](FinalRoom* a, FinalRoom* b) { return a->transform().position().z < b->transform().position().z; });
    return line;
}

class RunEndOnTheLine : public RunEnd {
protected:
    // Plays level 1's shortest play up to its last swipe, which sets the character off to the
    // final line; as it enters the line its stack is made `count` (pucks and the holder), so the
    // run along the line is known before it starts. Frames are then the test's to run.
    void PlayToTheLineWith(const std::function<int()>& count, bool offer = true) {
        const std::vector<Direction> swipes = Solve(1);
        ASSERT_FALSE(swipes.empty());
        LoadGame(1);
        AdsManager::instance->rewardedGoAllTheWay = offer;
        Player::OnFinalSequence.Add([this, count] {
            const int k = count() - player->count();
            if (k != 0) player->RemoveOrAddPuck_Function(std::abs(k), k < 0, true);
        });
        GameManager::OnVictory.Add([this] { won = true; });
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        Play(std::vector<Direction>(swipes.begin(), swipes.end() - 1));
        ASSERT_TRUE(RunUntil([&] { return player->swipeAllow; }, 600));
        const Direction d = swipes.back();
        InputDriver::Swipe(d);
        ASSERT_TRUE(RunUntil([&] { return player->atTheEnd; }, 600));
    }
    static int Holes(const std::vector<FinalRoom*>& rooms, size_t n) {
        int holes = 0;
        for (size_t i = 0; i < n && i < rooms.size(); ++i) holes += static_cast<int>(rooms[i]->holes.size());
        return holes;
    }
    bool won = false;
};

}  // namespace

// Eleven pucks left at the perfect tile: each pays a coin and a point, 0.05 s apart, and the
// victory comes 2.15 s after the tile, in the chest room at 5. On the way the camera lifts to the
// horizon and backs off for the stack; at the end it turns to the room's prize.
TEST_F(RunEndOnTheLine, APerfectEndWithAStackOfTwelvePaysElevenCoinsAndPoints) {
    PlayToTheLineWith([&] { return Holes(LineRooms(), LineRooms().size()) + 12; });
    CamLocalZMover* dolly = FindObjectOfType<CamLocalZMover>();
    ASSERT_NE(dolly, nullptr);
    ASSERT_TRUE(RunUntil([&] { return player->madeAPerfect; }, 1200));
    ASSERT_EQ(player->count(), 12);
    EXPECT_FLOAT_EQ(dolly->patternOffsetZ, 2);
    EXPECT_LT(dolly->offsetPerPuck, 0);  // a taller stack, a camera further back
    // The dolly last heard of the stack as its last hole took a puck.
    EXPECT_NEAR(dolly->stackHeight, dolly->offsetPerPuck * 12, std::abs(dolly->offsetPerPuck) + 1e-4f);

    const int coins = SharedInt::Get("variableMoneyLevel").value, score = SharedInt::Get("scoreLevelVariable").value;
    double seconds = 0;
    for (; !won && seconds < 10; seconds += kFrame) RunFrames(1);
    ASSERT_TRUE(won);
    EXPECT_NEAR(seconds, 2.15, 0.1);
    EXPECT_EQ(SharedInt::Get("variableMoneyLevel").value, coins + 11);
    EXPECT_EQ(SharedInt::Get("scoreLevelVariable").value, score + 11);
    EXPECT_FLOAT_EQ(player->multiplicatorVictory, 5);

    // The horizon turn has ended on the final line's pose, and the rig follows the prize slowly.
    CamMover* rig = FindObjectOfType<CamMover>();
    ASSERT_TRUE(rig && rig->xAxisObject && rig->EndSeq_RefRot && rig->objectToFollow);
    const glm::quat turned = rig->xAxisObject->transform.rotation(), goal = rig->EndSeq_RefRot->transform.rotation();
    EXPECT_GT(std::abs(glm::dot(turned, goal)), 0.9999f);
    EXPECT_EQ(rig->objectToFollow->tag, "CamFocusPoint");
    EXPECT_FLOAT_EQ(rig->camSmoothTime, 0.3f);
}

// An empty stack at the third hole of the third room: the run is paid at that room's 1.2.
TEST_F(RunEndOnTheLine, AnEmptyStackInTheThirdRoomGivesOnePointTwo) {
    bool enough = false;
    PlayToTheLineWith(
        [&] {
            const std::vector<FinalRoom*> rooms = LineRooms();
            enough = rooms.size() >= 3 && rooms[2]->holes.size() >= 3;
            return Holes(rooms, 2) + 2 + 1;
        },
        false);
    ASSERT_TRUE(enough) << "level 1's final line has fewer than three rooms";
    ASSERT_TRUE(RunUntil([&] { return won; }, 600));
    EXPECT_EQ(player->numberOfPucksInHolesLastLine, Holes(LineRooms(), 2) + 2);
    EXPECT_FLOAT_EQ(player->multiplicatorVictory, 1.2f);
    EXPECT_EQ(RoomUnder(), LineRooms()[2]);
}

// A slide into a void tips the character over, the camera stops following and backs off; the
// revive video puts the character back upright on the stop it slid from, the camera as it was,
// and the rest of the shortest play still finishes the level.
TEST_F(RunEnd, AFallIntoTheVoidAndItsReviveGoBackToTheLastStop) {
    const int level = 11;  // its first piece has a void in a wall row
    const std::vector<Direction> swipes = Solve(level);
    ASSERT_FALSE(swipes.empty());
    LoadGame(level);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    CamMover* rig = FindObjectOfType<CamMover>();
    CamLocalZMover* dolly = FindObjectOfType<CamLocalZMover>();
    ASSERT_TRUE(rig && dolly && rig->yAxisObject);
    const glm::vec3 pivotAt = rig->yAxisObject->transform.localPosition();

    // The first stop of the play, recorded for the revive, from which a slide ends in a void.
    int toVoid = -1;
    size_t next = 0;
    for (; next <= swipes.size(); ++next) {
        if (next > 0) Play({swipes[next - 1]});
        const auto& stops = player->lastPositionRecorder->positionsPlayer;
        if (player->atTheEnd || stops.empty() || glm::length(stops.back() - player->transform().position()) > 0.01f)
            continue;
        toVoid = SwipeToward([](const SceneObject* o) { return o->CompareTag("Void"); });
        if (toVoid >= 0) break;
    }
    ASSERT_GE(toVoid, 0) << "no void in reach of a recorded stop of level " << level;
    const glm::vec3 stop = player->transform().position();

    InputDriver::Swipe(kSwipes[toVoid]);  // not Play: the run does not stand still again
    ASSERT_TRUE(RunUntil([&] { return top() == "Defeat"; }, 600));
    EXPECT_FALSE(rig->following);
    EXPECT_FLOAT_EQ(dolly->camOffsetZLocal, -8);
    EXPECT_FALSE(player->swipeAllow);
    ASSERT_TRUE(player->rb);
    EXPECT_FALSE(player->rb->isKinematic);  // falling
    EXPECT_TRUE(player->rb->useGravity);
    const int pucks = player->count();  // with those picked up on the way to the void

    RunSeconds(2.1);
    ASSERT_TRUE(ClickByPath("CanvasDefeat/Panel/SaveMeButton"));
    ASSERT_TRUE(RunUntil([&] { return top() == "Game" && player->swipeAllow; }, 600));
    EXPECT_NEAR(glm::length(player->transform().position() - stop), 0, 0.01f);
    EXPECT_GT(std::abs(player->transform().rotation().w), 0.9999f);  // upright
    EXPECT_EQ(player->count(), pucks);
    EXPECT_TRUE(rig->following);
    EXPECT_FLOAT_EQ(dolly->camOffsetZLocal, 0);
    EXPECT_NEAR(glm::length(rig->yAxisObject->transform.localPosition() - pivotAt), 0, 1e-4f);

    Play(std::vector<Direction>(swipes.begin() + static_cast<long>(next), swipes.end()));
    EXPECT_TRUE(player->atTheEnd);
}
