// Level build: from the SDK gate opening to OnLevelBuilderComplete, for a level of N patterns and
// its final line. The scene (with its pattern files read) is loaded outside the timed part.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"
#include "runner/PatternsLoader.h"

namespace {

void BM_BuildLevel(benchmark::State& state) {
    const int patterns = static_cast<int>(state.range(0));
    Log::SetConsoleLevel(LogLevel::Error);
    World::Get().Reset();
    Settings::InitInMemory();
    Random::InitState(7);
    content::RegisterScenes();
    bool ready = false, complete = false;
    int64_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LevelLinks& links = LevelLinks::Get();
        links.sdkReady = [&ready] { return ready; };
        links.currentLevel = [] { return 12; };
        ready = complete = false;
        World::Get().LoadSceneNow(content::kGameScene);
        LevelBuilder::OnLevelBuilderComplete.Add([&complete] { complete = true; });
        LevelBuilder* b = World::Get().FindObjectOfType<LevelBuilder>();
        b->testMode = true;
        const auto& main = PatternsLoader::instance->allPatternsMain;
        b->piecesTestLevel.clear();
        for (int i = 0; i < patterns; ++i) b->piecesTestLevel.push_back(main[static_cast<size_t>(i) % main.size()]);
        World::Get().Frame(0.02f);  // the builder's first frame, gate still closed
        state.ResumeTiming();
        ready = true;
        int frames = 0;
        while (!complete && frames < 10000) {
            World::Get().Frame(0.02f);
            ++frames;
        }
        state.PauseTiming();
        objects = static_cast<int64_t>(World::Get().objectCount());
        if (!complete) state.SkipWithError("the level did not complete");
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.SetComplexityN(patterns);
    World::Get().Reset();
}

}  // namespace

BENCHMARK(BM_BuildLevel)->Arg(2)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity();

namespace {

// Loading the game scene's level objects: every pattern file and fixed template read and parsed.
void BM_LoadLevelScene(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    World::Get().Reset();
    Settings::InitInMemory();
    content::RegisterScenes();
    for (auto _ : state) World::Get().LoadSceneNow(content::kGameScene);
    World::Get().Reset();
}

}  // namespace

BENCHMARK(BM_LoadLevelScene)->Unit(benchmark::kMillisecond);
