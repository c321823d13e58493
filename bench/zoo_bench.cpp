// A frame of the zoo map's game loop at its fullest (every piece bought, 108 animals in the
// habitats, boats waiting, diamonds thrown), without drawing: the animals' idle loops and motion,
// the producers, the boats and the map's triggers. The drawn frame is BM_DrawZooMap.
#include <benchmark/benchmark.h>

#include "ZooMapScene.h"

namespace {

void BM_ZooMapFrame(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    World::Get().Reset();
    const std::string dir = zoobench::OpenFullZoo();
    if (dir.empty()) {
        state.SkipWithError("the zoo map did not open");
        return;
    }
    World& w = World::Get();
    for (auto _ : state) w.Frame(zoobench::kFrame);
    state.counters["objects"] = static_cast<double>(w.objectCount());
    zoobench::Finish(dir);
}

}  // namespace

BENCHMARK(BM_ZooMapFrame)->Unit(benchmark::kMicrosecond);
