// The tiles the road's pieces carry, met in the game scene by the shortest plays of their levels,
// given as real swipes: a multiplier gate shows its operation, doubles the stack and hides, a stop door opens while the
// character stands in it and shuts once it has left, ramps take the character up to raised floor and down again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/Content.h"
#include "flow/PlayerData.h"
#include "harness/InputDriver.h"
#include "harness/LevelPlay.h"
#include "harness/UiDriver.h"
#include "platform/anim/Animation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/save/SaveFile.h"
#include "runner/CornerCube.h"
#include "runner/CubeMultiplier.h"
#include "runner/CubeStopDoor.h"
#include "runner/EndOfRun.h"
#include "runner/FirstPuck.h"
#include "runner/LevelLinks.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "runner/Puck.h"
#include "runner/Slope.h"
#include "runner/SwipeRecorder.h"

namespace {

class RoadTiles : public LevelPlayRun {
protected:
    Player* LoadGame(int level) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        EXPECT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        EXPECT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
        EXPECT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        return FindObjectOfType<Player>();
    }
    // The tiles of type T laid in the level's pieces (not the door the bridges put down).
    template <class T>
    std::vector<T*> InPieces() {
        std::vector<T*> out;
        LevelBuilder* b = FindObjectOfType<LevelBuilder>();
        if (b && b->levelRootPatterns)
            for (T* t : b->levelRootPatterns->GetComponentsInChildren<T>()) out.push_back(t);
        return out;
    }
    static bool At(const Player* p, const Component* c) {
        const glm::vec3 a = p->transform().position(), b = c->transform().position();
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.z - b.z) < 0.01f;
    }
};

}  // namespace

// Level 8's first piece has a doubling gate on the way its lanes are swept.
TEST_F(RoadTiles, AGateOnTheWayDoublesTheStackAndHides) {
    const std::vector<Direction> swipes = Solve(8);
    ASSERT_FALSE(swipes.empty());
    Player* player = LoadGame(8);
    ASSERT_NE(player, nullptr);
    // The doubling gates (the last piece opens with a gate that adds).
    std::vector<CubeMultiplier*> gates = InPieces<CubeMultiplier>();
    std::erase_if(gates, [](const CubeMultiplier* g) { return g->multiplierType != MultiplierType::multiply; });
    ASSERT_FALSE(gates.empty());
    RunFrames(2);  // a gate shows its operation from its first frame
    for (const CubeMultiplier* g : gates) {  // a doubling gate reads "x2" over a gain's colour
        ASSERT_EQ(g->textMeshProUGUIs.size(), 1u);
        EXPECT_EQ(g->textMeshProUGUIs[0]->text, "x2");
        ASSERT_TRUE(g->meshRendererObject);
        EXPECT_EQ(g->meshRendererObject->sharedMaterial, Material::Shared("GatePositive"));
    }
    int met = 0;
    for (Direction d : swipes) {
        const int before = player->count();
        Play({d});
        for (CubeMultiplier*& g : gates)
            if (g && !g->gameObject()->activeSelf()) {
                ++met;
                EXPECT_EQ(g->multiplierType, MultiplierType::multiply);
                RunSeconds(1);
                EXPECT_GE(player->count(), 2 * before);  // the pucks of the slide to it, and as many again
                g = nullptr;
            }
    }
    EXPECT_GE(met, 1);
}

// Level 1's shortest play, swiped as soon as the character comes to rest or three quarters of a
// second later at every stop, reaches the same end: its last piece opens with a "+28" gate whose
// pucks arrive for more than a second, and the swipe made meanwhile waits for the last of them.
TEST_F(RoadTiles, TheSameSwipesReachTheSameEndAtAnyPace) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    struct End {
        int holes = -1;
        float z = 0;
    };
    std::vector<End> ends;
    for (int pause : {0, 45}) {  // frames waited after the character has come to rest
        TearDown();
        SetUp();
        Player* player = LoadGame(1);
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->swipeRecorder);
        bool over = false;
        EndOfRun::OnRunOver.Add([&](RunOutcome) { over = true; });
        ASSERT_TRUE(RunUntil([&] { return player->swipeAllow; }, 600));
        for (size_t i = 0; i < swipes.size(); ++i) {
            // At rest: standing on the same spot for three frames, with no swipe of ours still held.
            glm::vec3 last = player->transform().position();
            int rest = 0;
            ASSERT_TRUE(RunUntil([&] {
                const glm::vec3 p = player->transform().position();
                const bool same = p == last && !player->onTheSplineBridge &&
                                  player->swipeRecorder->DirectionRecorded() == Direction::Zero;
                last = p;
                return (rest = same ? rest + 1 : 0) >= 3;
            }, 1200)) << "pause " << pause << ", swipe " << i;
            RunFrames(pause);
            InputDriver::Swipe(swipes[i]);
            RunFrames(1);
        }
        // The line ends in a victory, or on a hole with the offer of more pucks.
        ASSERT_TRUE(RunUntil([&] { return over || player->arrivedAtDestination; }, 1200)) << "pause " << pause;
        EXPECT_TRUE(player->atTheEnd) << "pause " << pause;
        ends.push_back({player->numberOfPucksInHolesLastLine, player->transform().position().z});
    }
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_GT(ends[0].holes, 0);
    EXPECT_EQ(ends[1].holes, ends[0].holes);
    EXPECT_FLOAT_EQ(ends[1].z, ends[0].z);
}

// Level 17's pieces end in stop doors before their exits: each one its play stops in is open while
// the character stands there, and every other is shut.
TEST_F(RoadTiles, AStopDoorIsOpenOnlyWhileTheCharacterStandsInIt) {
    const std::vector<Direction> swipes = Solve(17);
    ASSERT_FALSE(swipes.empty());
    Player* player = LoadGame(17);
    ASSERT_NE(player, nullptr);
    const std::vector<CubeStopDoor*> doors = InPieces<CubeStopDoor>();
    ASSERT_GE(doors.size(), 2u);
    int stoodIn = 0;
    for (Direction d : swipes) {
        Play({d});
        if (player->atTheEnd) break;
        for (const CubeStopDoor* door : doors) {
            ASSERT_TRUE(door->gate);
            const bool here = At(player, door);
            stoodIn += here;
            EXPECT_EQ(door->gate->activeSelf(), !here) << "door at z " << door->transform().position().z;
        }
    }
    EXPECT_GE(stoodIn, 2);
}

// A corner is a bumper: as the character turns on it its drawn block swells and settles back to
// the cell, while its collider, which the slides' rays meet, keeps its size.
TEST_F(RoadTiles, ACornerTheCharacterTurnsOnSwellsAndSettles) {
    const int level = 25;  // its hard piece turns the play on a corner
    const std::vector<Direction> swipes = Solve(level);
    ASSERT_FALSE(swipes.empty());
    Player* player = LoadGame(level);
    ASSERT_NE(player, nullptr);
    const std::vector<CornerCube*> corners = InPieces<CornerCube>();
    ASSERT_FALSE(corners.empty());
    float widest = 1;
    for (Direction d : swipes) {
        ASSERT_TRUE(RunUntil([&] { return player->swipeAllow; }, 600));
        InputDriver::Swipe(d);
        int still = 0;
        RunUntil([&] {
            for (const CornerCube* c : corners) widest = std::max(widest, c->GetComponent<MeshRenderer>()->meshSize.x);
            return (still = player->swipeAllow && !player->isMovingToTarget ? still + 1 : 0) >= 3;
        }, 600);
        if (player->atTheEnd) break;
    }
    RunSeconds(1);
    int bumped = 0;
    for (const CornerCube* c : corners) {
        ASSERT_TRUE(c->anim);
        bumped += c->anim->playCount;
        EXPECT_EQ(c->GetComponent<MeshRenderer>()->meshSize, glm::vec3(1));
        EXPECT_EQ(c->GetComponent<BoxCollider>()->size(), glm::vec3(1));
    }
    EXPECT_GE(bumped, 1);
    EXPECT_GT(widest, 1.05f);
}

// Level 24's first piece has a raised lane with a ramp up at one end and a ramp down at the other;
// its last piece a hump, a ramp up and one down, on the way to its exit. The shortest play climbs
// and sweeps the lane half a unit up, glides down, and goes over the hump; the puck laid tilted on
// each of the hump's ramps joins the stack on the way (the lane's ramps, in the outer lanes, have none).
TEST_F(RoadTiles, RampsTakeTheCharacterUpToRaisedFloorAndDownWithTheirPucks) {
    const std::vector<Direction> swipes = Solve(24);
    ASSERT_FALSE(swipes.empty());
    Player* player = LoadGame(24);
    ASSERT_NE(player, nullptr);
    const std::vector<Slope*> slopes = InPieces<Slope>();
    ASSERT_EQ(slopes.size(), 4u);
    std::vector<Ref<SceneObject>> onRamps;
    for (const Slope* s : slopes) {
        // The ends the builder kept hidden while the pucks were laid are shown once it is done.
        ASSERT_TRUE(s->slopeUp && s->slopeDown);
        EXPECT_TRUE(s->slopeUp->activeInHierarchy() && s->slopeDown->activeInHierarchy());
        const glm::vec3 at = s->transform().position();
        for (Puck* p : World::Get().FindObjectsOfType<Puck>()) {
            const glm::vec3 q = p->transform().position();
            if (std::abs(q.x - at.x) > 0.3f || std::abs(q.z - at.z) > 0.3f) continue;
            // Tilted with the ramp: its top leans back against the way up, by the ramp's angle.
            const glm::vec3 up = p->transform().up();
            EXPECT_LT(glm::dot(up, s->transform().forward()), -0.1f);
            EXPECT_NEAR(glm::degrees(std::acos(up.y)), s->slopeAngle, 1.0f);
            onRamps.emplace_back(p->gameObject());
        }
    }
    ASSERT_EQ(onRamps.size(), 2u);

    bool climbed = false, descended = false, midway = false;
    for (Direction d : swipes) {
        ASSERT_TRUE(RunUntil([&] { return player->swipeAllow; }, 600));
        InputDriver::Swipe(d);
        int still = 0;
        RunUntil([&] {
            const float y = player->transform().position().y;
            midway |= y > 0.05f && y < 0.45f;  // a glide, not a jump
            return (still = player->swipeAllow && !player->isMovingToTarget ? still + 1 : 0) >= 3;
        }, 600);
        const float y = player->transform().position().y;
        if (std::abs(y - 0.5f) < 1e-3f) climbed = true;
        if (climbed && std::abs(y) < 1e-3f) descended = true;
        if (player->atTheEnd) break;
    }
    EXPECT_TRUE(climbed);
    EXPECT_TRUE(descended);
    EXPECT_TRUE(midway);
    for (const Ref<SceneObject>& p : onRamps) {
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->CompareTag("PuckInStack"));
    }
}

// The start piece's pad is the selected puck skin, drawn wide: a show piece that no slide takes.
TEST_F(RoadTiles, TheStartPadShowsTheSelectedPuckAndIsNeverTaken) {
    const std::vector<Direction> swipes = Solve(24);
    ASSERT_FALSE(swipes.empty());
    Player* player = LoadGame(24);
    ASSERT_NE(player, nullptr);
    const std::vector<FirstPuck*> pads = InPieces<FirstPuck>();
    ASSERT_EQ(pads.size(), 1u);
    ASSERT_EQ(pads[0]->transform().childCount(), 1);
    const Ref<SceneObject> shown(pads[0]->transform().children()[0]->gameObject());
    Template selected = LevelLinks::Get().puckTemplate();
    ASSERT_TRUE(selected);
    SceneObject* skin = Instantiate(selected);
    EXPECT_EQ(shown->name, skin->name);
    EXPECT_NEAR(shown->transform.localScale().x, skin->transform.localScale().x * pads[0]->scaleFactor, 1e-4f);
    Destroy(skin);
    for (const Collider* c : shown->GetComponentsInChildren<Collider>(true)) EXPECT_FALSE(c->enabled());
    Play(swipes);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(shown->transform.parent(), &pads[0]->transform());
    EXPECT_FALSE(shown->CompareTag("PuckInStack"));
}
