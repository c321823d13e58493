// Drawing the demo scene (a camera over thousands of primitives, particles, a trail and a UI canvas)
// at 540 x 960 into an offscreen OpenGL context: collecting the draw lists, and whole frames.
#include <benchmark/benchmark.h>

#ifdef SLIDESTACK_HAS_WINDOW
#include <GL/gl.h>

#include "app/DemoScene.h"
#include "app/render/Presenter.h"
#include "app/window/OffscreenContext.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"

namespace {

void FreshDemo(int primitives) {
    World::Get().Reset();
    demo::Build(primitives);
    World::Get().Frame(1.0f / 60.0f);
}

void BM_CollectScene(benchmark::State& state) {
    FreshDemo(static_cast<int>(state.range(0)));
    SceneDrawer drawer;
    for (auto _ : state) {
        drawer.Collect(540.0f / 960.0f);
        benchmark::DoNotOptimize(drawer.instanceCount());
    }
    World::Get().Reset();
}
BENCHMARK(BM_CollectScene)->Arg(3000)->Unit(benchmark::kMillisecond);

// Not under the sanitizers: the OpenGL driver's own allocations would count as leaks there.
#if !defined(__SANITIZE_ADDRESS__)
struct Gl {
    OffscreenContext context;
    bool ok = false;
    Gl() {
        std::string why;
        ok = context.Open(540, 960, why);
    }
};

Gl& Context() {
    static Gl gl;
    return gl;
}

// A frame of the game loop with the scene drawn and finished on the GPU (software OpenGL here).
void BM_DrawFrame(benchmark::State& state) {
    if (!Context().ok) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    FreshDemo(static_cast<int>(state.range(0)));
    Presenter presenter;
    std::string why;
    if (!presenter.Init(false, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        World::Get().Frame(1.0f / 60.0f);
        presenter.Draw(540, 960, nullptr);
        glFinish();
    }
    state.counters["instances"] = static_cast<double>(presenter.scene().instanceCount());
    World::Get().Reset();
}
BENCHMARK(BM_DrawFrame)->Arg(0)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
#endif
