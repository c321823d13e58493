// Engine core: building a scene and running frames over it.
#include <benchmark/benchmark.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += Time::deltaTime; }
};

struct Waiter : Component {
    Routine Wait() {
        for (;;) co_await WaitForSeconds(1000.0);
    }
};

struct Idle : Component {};

void BuildScene(int objects, int updaters, int waiters) {
    World::BuildScope build;
    World& w = World::Get();
    SceneObject* root = w.CreateObject("Level");
    for (int i = 0; i < objects; ++i) {
        SceneObject* o = w.CreateObject("Tile", &root->transform);
        o->transform.SetLocalPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
        if (i < updaters) {
            o->AddComponent<Spinner>();
        } else if (i < updaters + waiters) {
            o->AddComponent<Waiter>();
        } else {
            o->AddComponent<Idle>();
        }
    }
}

void StartWaiters() {
    for (Waiter* w : World::Get().FindObjectsOfType<Waiter>()) w->StartRoutine(w->Wait());
}

// Build and wake a scene of 5,000 objects (the budget is 2 ms).
void BM_BuildAndWakeScene5000(benchmark::State& state) {
    World::Get().Reset();
    World::Get().RegisterScene(0, "Bench", [] { BuildScene(5000, 1000, 1000); });
    for (auto _ : state) {
        World::Get().LoadSceneNow(0);  // tears down the previous copy too
        benchmark::DoNotOptimize(World::Get().objectCount());
    }
    World::Get().Reset();
}
BENCHMARK(BM_BuildAndWakeScene5000)->Unit(benchmark::kMicrosecond);

// One frame over 5,000 objects with 1,000 updating components and 1,000 waiting routines (budget 0.1 ms).
void BM_Frame5000Objects(benchmark::State& state) {
    World::Get().Reset();
    BuildScene(5000, 1000, 1000);
    StartWaiters();
    World::Get().Frame(1.0f / 60);
    for (auto _ : state) World::Get().Frame(1.0f / 60);
    World::Get().Reset();
}
BENCHMARK(BM_Frame5000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
