// The runner: one frame of a character sliding over a ten-pattern level with a stack of 100 pucks,
// every kind of tile component live.
#include <benchmark/benchmark.h>

#include "flow/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/Settings.h"
#include "runner/Arrow.h"
#include "runner/CornerCube.h"
#include "runner/CubeAppear.h"
#include "runner/CubeHole.h"
#include "runner/CubeMultiplier.h"
#include "runner/CubeStopDoor.h"
#include "runner/CubeVoid.h"
#include "runner/DestructibleWall.h"
#include "runner/FollowStackMiddle.h"
#include "runner/LastPositionRecorder.h"
#include "runner/Player.h"
#include "runner/Puck.h"
#include "runner/SwipeRecorder.h"
#include "runner/Teleport.h"
#include "runner/WallBlockTile.h"

namespace {

// The tag doubles as the object's name, and the collider keeps its default size; callers that need
// a component on the tile add it to the returned object.
SceneObject* Tile(const char* tag, int layer, glm::vec3 p, bool trigger = false) {
    SceneObject* o = World::Get().CreateObject(tag);
    o->tag = tag;
    o->layer = layer;
    o->transform.SetPosition(p);
    o->AddComponent<BoxCollider>()->isTrigger = trigger;
    return o;
}

// Has the shape of the player's puck factory, so the stack and the pucks lying on the floor are
// made by the same code. A null parent leaves the puck at the top of the scene, as BuildLevel does
// for those on the floor.
SceneObject* MakePuck(Transform* parent) {
    SceneObject* o = World::Get().CreateObject("Puck", parent);
    o->tag = "Puck";
    o->layer = 8;
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(glm::vec3(0.5f));
    box->isTrigger = true;
    o->AddComponent<Puck>();
    return o;
}

// Ten patterns of 9 x 20 cells one after the other along +Z, bordered by walls, each with tiles of
// every kind off the middle column, where the character slides the whole level's length.
Player* BuildLevel() {
    World& w = World::Get();
    const int length = 200;
    // The row index runs from -1 to 200 inclusive, 202 rows with two tiles each, so the side walls
    // alone are 404 objects.
    for (int z = -1; z <= length; ++z) {
        Tile("Wall", 9, {-5, 0, static_cast<float>(z)});
        Tile("Wall", 9, {5, 0, static_cast<float>(z)});
    }
    // The end walls fill x = -4 to 4 at z = -1 and z = 200. The corners at x = -5 and 5 already
    // belong to the side walls, whose loop covers the same two rows.
    for (int x = -4; x <= 4; ++x) {
        Tile("Wall", 9, {static_cast<float>(x), 0, -1});
        Tile("Wall", 9, {static_cast<float>(x), 0, static_cast<float>(length)});
    }
    // Pattern p starts at z = 20p: the first covers 0 to 19 and the last 180 to 199, just short of
    // the end wall at 200.
    for (int p = 0; p < 10; ++p) {
        const float z0 = static_cast<float>(p * 20);
        Tile("CubeArrow", 9, {-3, 0, z0 + 2})->AddComponent<Arrow>();
        Tile("CubeCorner", 9, {3, 0, z0 + 2})->AddComponent<CornerCube>();
        Tile("CubeStop", 9, {-3, 0, z0 + 5})->AddComponent<CubeStopDoor>();
        Tile("CubeHole", 9, {3, 0, z0 + 5}, true)->AddComponent<CubeHole>();
        Tile("Void", 9, {-2, 0, z0 + 8}, true)->AddComponent<CubeVoid>();
        SceneObject* a = Tile("Teleport", 9, {2, 0, z0 + 8});
        SceneObject* b = Tile("Teleport", 9, {2, 0, z0 + 14});
        // The two ends stand six cells apart in the same column. Only the nearer one is given a
        // link here.
        a->AddComponent<Teleport>()->linkedTeleport = b->AddComponent<Teleport>();
        Tile("CubeMultiplier", 9, {-3, 0, z0 + 11})->AddComponent<CubeMultiplier>();
        Tile("DestructibleWall", 9, {3, 0, z0 + 11})->AddComponent<DestructibleWall>();
        Tile("WallBlock", 9, {-2, 0, z0 + 14})->AddComponent<WallBlockTile>();
        Tile("Untagged", 2, {-3, 0, z0 + 17}, true)->AddComponent<CubeAppear>();
        // The test keeps columns -4, -2, 2 and 4, and z takes 0, 3 and so on up to 18. That makes
        // 4 x 7 = 28 pucks a pattern and 280 in the level, at offsets 1 to 19.
        for (int x = -4; x <= 4; ++x)
            for (int z = 0; z < 20; z += 3)
                if (x != 0 && x % 2 == 0) MakePuck(nullptr)->transform.SetPosition({static_cast<float>(x), 0, z0 + static_cast<float>(z) + 1});
    }

    SceneObject* s = w.CreateObject("SoundManager");
    auto* sound = s->AddComponent<SoundManager>();
    sound->audioSourceDefault = s->AddComponent<AudioSource>();
    sound->audioSourceBumps = w.CreateObject("Bumps")->AddComponent<AudioSource>();

    SceneObject* po = w.CreateObject("Player");
    po->tag = "Player";
    auto* rb = po->AddComponent<Rigidbody>();
    // Kinematic and without gravity, the body is moved by code and not by the simulation, so it
    // neither falls nor gets pushed.
    rb->isKinematic = true;
    rb->useGravity = false;
    po->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.8f));
    po->AddComponent<SwipeRecorder>()->maxTimeRecordSwipe = 0.3f;
    auto* recorder = po->AddComponent<LastPositionRecorder>();
    auto* player = po->AddComponent<Player>();
    player->charParent = w.CreateObject("CharParent");
    player->puckStackParent = w.CreateObject("PuckStackParent", &po->transform);
    // The player works through these references, so they are all set before the first frame runs
    // its components.
    player->lastPositionRecorder = recorder;
    player->puckHeight = 0.2f;
    player->puck = MakePuck;
    SceneObject* cam = w.CreateObject("CamTarget");
    auto* follow = cam->AddComponent<FollowStackMiddle>();
    follow->playerBase = po;
    follow->heightValue = 0.5f;
    player->followStackMiddle_Script = follow;
    return player;
}

// Setup happens before the timed loop: build the level, run one frame, grow the stack, then let it
// settle. The loop then times whole world frames, plus a new swipe whenever the previous slide has
// ended.
void BM_SlidingFrame(benchmark::State& state) {
    // Silences lower log levels so that console output does not weigh on the timings.
    Log::SetConsoleLevel(LogLevel::Error);
    // The world is shared by the benchmarks of the process, and the library may call this function
    // several times while it settles the iteration count, so each call starts from an empty world.
    World::Get().Reset();
    Settings::InitInMemory();
    Player* player = BuildLevel();
    World::Get().Frame(1.0f / 60);
    // The stack grows in a coroutine, which advances with the world's frames; the 30 frames after
    // it give it half a second of game time before timing starts.
    player->StartRoutine(player->AddOrRemoveNumberOfPucks_Coroutine(100, false, true));
    for (int i = 0; i < 30; ++i) World::Get().Frame(1.0f / 60);
    player->OnProgressBarreOk();
    player->speedPlayer = 30;
    bool north = true;
    int swipes = 0;
    for (auto _ : state) {
        // A swipe is issued only when the player accepts one and stands still. The direction flips
        // only then, so the character runs back and forth; in the other iterations a slide under
        // way just advances.
        if (player->swipeAllow && !player->isMovingToTarget) {
            north ? player->GoNorth() : player->GoSouth();
            ++swipes;
            north = !north;
        }
        World::Get().Frame(1.0f / 60);
    }
    // The counters read through the player, so they are taken before the world is reset.
    state.counters["stack"] = static_cast<double>(player->count());
    state.counters["slides"] = swipes;
    state.counters["z"] = player->transform().position().z;
    World::Get().Reset();
}
BENCHMARK(BM_SlidingFrame)->Unit(benchmark::kMicrosecond);

// The swipe itself: the planning ray, the ray collecting every puck on the way over the whole level,
// and the slide's first step.
void BM_PlanSlide(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    World::Get().Reset();
    Settings::InitInMemory();
    Player* player = BuildLevel();
    World::Get().Frame(1.0f / 60);
    player->OnProgressBarreOk();
    for (auto _ : state) {
        // Each iteration starts from the same cell, so each swipe plans the same slide. No frame
        // is run in the loop, which keeps the time to the swipe and to putting the player back.
        player->transform().SetPosition({0, 0, 0});
        player->GoNorth();
        player->StopThePlayerMovement();
        // Puts back the two flags that gate a swipe, the same ones BM_SlidingFrame tests, so the
        // next iteration starts from a player at rest.
        player->isMovingToTarget = false;
        player->swipeAllow = true;
    }
    World::Get().Reset();
}
BENCHMARK(BM_PlanSlide)->Unit(benchmark::kMicrosecond);

}  // namespace
