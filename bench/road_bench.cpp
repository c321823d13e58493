// The reload between two levels: the game scene destroyed and built again, its objects woken, and
// the next level built, up to the frame on which the level builder completes. The SDK is already
// ready, as it is after the first level of an app run. And a touch's hit test on the home screen
// over level 1, as the window makes for a tap and the autoplay for every control it aims at.
#include <benchmark/benchmark.h>

#include "ScratchGame.h"
#include "content/Content.h"
#include "platform/core/World.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

void BM_ReloadBetweenLevels(benchmark::State& state) {
    bench::ScratchGame game("road", 7);
    if (!game.ok()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    content::RegisterScenes();
    if (!game.LoadGameScene()) state.SkipWithError("the first level did not complete");
    for (auto _ : state)
        if (!game.LoadGameScene()) state.SkipWithError("the next level did not complete");
    state.counters["objects"] = static_cast<double>(World::Get().objectCount());
}

void BM_HitTestOnHome(benchmark::State& state) {
    bench::ScratchGame game("tap", 7);
    if (!game.ok()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    content::RegisterScenes();
    World& w = World::Get();
    w.LoadSceneNow(content::kGameScene);
    SceneObject* play = nullptr;
    for (int i = 0; i < 600 && !(play = w.Find("CanvasMenu/PlayButton")); ++i) w.Frame(1.0f / 60);
    for (int i = 0; i < 120; ++i) w.Frame(1.0f / 60);  // the loading cover lifts
    if (!play || !play->GetComponent<RectTransform>()) {
        state.SkipWithError("no play button on the home screen");
    } else {
        const glm::vec2 at = play->GetComponent<RectTransform>()->CanvasRect().center();
        for (auto _ : state) benchmark::DoNotOptimize(EventSystem::HitTest(at));
    }
}

}  // namespace

BENCHMARK(BM_ReloadBetweenLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTestOnHome)->Unit(benchmark::kMicrosecond);
