// Tween step cost: 1,000 running tweens advanced by one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"

namespace {

void BM_Update1000Tweens(benchmark::State& state) {
    World::Get().Reset();
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = World::Get().CreateObject("O");
        objects.push_back(o);
        // The remainder shares the objects out evenly, 250 to each kind of tween.
        switch (i % 4) {
            // A duration of 1e6 at 1/60 a step takes 60 million updates, so the tweens stay
            // running while measured. The last kind's delay of 0.001 is shorter than one step.
            case 0: Tween::Move(o->transform, {1, 2, 3}, 1e6f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tween::Scale(o->transform, 2, 1e6f).SetEase(Ease::OutBack); break;
            case 2: Tween::LocalRotate(o->transform, {0, 0, 360}, 1e6f, RotateMode::FastBeyond360).SetEase(Ease::Linear); break;
            default: Tween::LocalMoveY(o->transform, 5, 1e6f).SetDelay(0.001f); break;
        }
    }
    TweenRunner& runner = TweenRunner::Get();
    // Steps the runner directly instead of running a world frame, which leaves other systems out
    // of the timing.
    for (auto _ : state) runner.Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["tweens"] = static_cast<double>(Tween::runningCount());
    World::Get().Reset();
}
BENCHMARK(BM_Update1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
