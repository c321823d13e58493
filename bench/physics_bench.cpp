// Ray casts and steps against a runner-like level: rows of 10 floor tiles (1x1 boxes) between
// two border walls on layer 9, and a full wall row on layer 9 every 20 rows.
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kWallLayer = 9;
constexpr int kWallMask = 1 << kWallLayer;

// Builds rows until `colliders` exist; returns the lane length.
float BuildLevel(int colliders) {
    World::Get().Reset();
    World::BuildScope scope;
    int made = 0, row = 0;
    auto box = [&](float x, float y, float z, int layer) {
        if (made++ >= colliders) return;
        SceneObject* o = World::Get().CreateObject("Tile");
        o->transform.SetPosition({x, y, z});
        o->layer = layer;
        o->AddComponent<BoxCollider>();
    };
    for (; made < colliders; ++row) {
        const float z = static_cast<float>(row);
        for (int col = 0; col < 10; ++col) box(col - 4.5f, -0.5f, z, 0);
        box(-5.5f, 0.5f, z, kWallLayer);
        box(5.5f, 0.5f, z, kWallLayer);
        if (row % 20 == 19)
            for (int col = 0; col < 10; ++col) box(col - 4.5f, 0.5f, z, kWallLayer);
    }
    return static_cast<float>(row);
}

std::vector<glm::vec3> Origins(float span, float y) {
    std::vector<glm::vec3> out;
    uint32_t s = 12345;
    for (int i = 0; i < 1024; ++i) {
        s = s * 1664525u + 1013904223u;
        const float x = static_cast<float>(s % 900) / 100.0f - 4.5f;
        s = s * 1664525u + 1013904223u;
        const float z = static_cast<float>(s % 10000) / 10000.0f * span;
        out.push_back({x, y, z});
    }
    return out;
}

// Origins spread over the level's first `span` rows (all of it when span is 0).
void RunRays(benchmark::State& state, float y, glm::vec3 dir, float maxDistance, int mask, float span = 0) {
    const float length = BuildLevel(static_cast<int>(state.range(0)));
    const auto origins = Origins(span > 0 ? span : length - 20.0f, y);
    RaycastHit hit;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        hits += Physics::Raycast(origins[i++ & 1023], dir, hit, maxDistance, mask);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    World::Get().Reset();
}

// The tile probe: 10 units down from above the floor.
void BM_RaycastDown(benchmark::State& state) { RunRays(state, 1.0f, {0, -1, 0}, 10.0f, Physics::AllLayers); }
BENCHMARK(BM_RaycastDown)->Arg(2000)->Arg(20000);

// The slide planner: 500 units along the lane against walls only.
void BM_RaycastAlongLaneToWall(benchmark::State& state) { RunRays(state, 0.1f, {0, 0, 1}, 500.0f, kWallMask); }
BENCHMARK(BM_RaycastAlongLaneToWall)->Arg(2000)->Arg(20000);

// A sideways slide: across the lane to the border.
void BM_RaycastAcrossLaneToWall(benchmark::State& state) { RunRays(state, 0.1f, {1, 0, 0}, 500.0f, kWallMask); }
BENCHMARK(BM_RaycastAcrossLaneToWall)->Arg(2000)->Arg(20000);

// Long misses: 100 units along the lane, inside both levels, through the tiles (walls only, so
// every tile is looked at and refused) and above them (whole cells skipped).
void BM_RaycastLongMissThroughTiles(benchmark::State& state) {
    RunRays(state, 0.1f, {0.05f, 0, 1}, 100.0f, 1 << 20, 40.0f);
}
BENCHMARK(BM_RaycastLongMissThroughTiles)->Arg(2000)->Arg(20000);
void BM_RaycastLongMissAbove(benchmark::State& state) { RunRays(state, 5.0f, {0, 0, 1}, 100.0f, Physics::AllLayers, 40.0f); }
BENCHMARK(BM_RaycastLongMissAbove)->Arg(2000)->Arg(20000);

// One physics step with a kinematic sphere moved by setting its position, among the static level.
void BM_StepOneKinematicMover(benchmark::State& state) {
    const float length = BuildLevel(static_cast<int>(state.range(0)));
    SceneObject* mover = World::Get().CreateObject("Mover");
    mover->AddComponent<SphereCollider>()->SetRadius(0.4f);
    mover->AddComponent<Rigidbody>()->isKinematic = true;
    float z = 0;
    for (auto _ : state) {
        z += 1.5f;
        if (z > length) z = 0;
        mover->transform.SetPosition({0.0f, 0.5f, z});
        PhysicsWorld::Get().Step(0.02f);
    }
    World::Get().Reset();
}
BENCHMARK(BM_StepOneKinematicMover)->Arg(2000)->Arg(20000);

}  // namespace
