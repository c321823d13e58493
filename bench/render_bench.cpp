// Drawing the demo scene (a camera over thousands of primitives, particles, a trail and a UI canvas)
// at 540 x 960 into an offscreen OpenGL context: collecting the draw lists, and whole frames; and
// whole frames of the game scene: level 1 under the home screen, the zoo map at its fullest; and the
// screens alone over a running level 1 (its HUD and banner).
#include <benchmark/benchmark.h>

#include <vector>

#ifdef SLIDESTACK_HAS_WINDOW
#include <GL/gl.h>

#include "ScratchGame.h"
#include "app/DemoScene.h"
#include "app/overlay/ServiceOverlay.h"
#include "app/render/Fonts.h"
#include "app/render/Models.h"
#include "app/render/Presenter.h"
#include "app/render/Sprites.h"
#include "app/render/TextCache.h"
#include "app/render/UiDrawer.h"
#include "app/render/PrimitiveMesh.h"
#include "app/window/OffscreenContext.h"
#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/TapCheck.h"
#include "ZooMapScene.h"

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

// The triangles the scene hands the renderer this frame (before the renderer's view culling; "drawn":
// after it).
double TrianglesCollected(const SceneDrawer& scene) {
    static const std::vector<size_t> perMesh = [] {
        std::vector<size_t> n;
        for (size_t i = 0; i < kPrimitiveMeshes; ++i)
            n.push_back(BuildPrimitive(static_cast<PrimitiveShape>(i)).positions.size() / 3);
        for (size_t i = 0; i < ModelLibrary::Get().size(); ++i) n.push_back(ModelLibrary::Get().Bake(i).positions.size() / 3);
        return n;
    }();
    double total = 0;
    for (const MeshBatches* batches : {&scene.opaque, &scene.uncast, &scene.stacked, &scene.transparent})
        for (size_t i = 0; i < batches->size() && i < perMesh.size(); ++i)
            total += static_cast<double>((*batches)[i].size() * perMesh[i]);
    return total;
}

// A frame of level 1 of the game scene as a player sees it at 540 x 960: the game loop, the scene
// with its models, shadows (the first argument is the shadow map's size, 0 for none; the second 1
// for the light worked out once a vertex, as the low quality does; the third 1 for frames that
// redraw only what changed since the one before, as the low quality does too), particles and the
// home screen over it, finished on the GPU. CPU time is the whole process's: software OpenGL draws
// on threads of its own.
void BM_DrawLevelOne(benchmark::State& state) {
    if (!Context().ok) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    std::string why;
    bench::ScratchGame game("draw", 7);
    if (!game.ok()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    content::RegisterScenes();
    const bool complete = game.LoadGameScene();
    World& w = World::Get();
    for (int i = 0; i < 120; ++i) w.Frame(1.0f / 60);  // the cover lifted, the home screen up
    Presenter presenter;
    if (!presenter.Init(false, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    RenderQuality q;
    q.shadowMapSize = static_cast<int>(state.range(0));
    q.vertexLighting = state.range(1) != 0;
    presenter.SetQuality(q);
    presenter.SetPartialRedraw(state.range(2) != 0);
    presenter.Draw(540, 960, nullptr);  // the first frame makes the textures
    double redrawn = 0;
    for (auto _ : state) {
        w.Frame(1.0f / 60.0f);
        presenter.Draw(540, 960, nullptr);
        glFinish();
        const FrameDamage::Region& r = presenter.redrawn();
        redrawn += r.whole ? 1.0 : r.none() ? 0.0 : r.rect.z * r.rect.w / (540.0 * 960.0);
    }
    state.counters["redrawn"] = benchmark::Counter(redrawn, benchmark::Counter::kAvgIterations);
    if (!complete) state.SkipWithError("level 1 did not complete");
    state.counters["instances"] = static_cast<double>(presenter.scene().instanceCount());
    state.counters["triangles"] = TrianglesCollected(presenter.scene());
    state.counters["drawn"] = static_cast<double>(presenter.renderer().drawn().triangles);
}
BENCHMARK(BM_DrawLevelOne)
    ->Args({1024, 0, 0})
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 1, 1})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The UI pass alone over level 1 while it is played (the run's HUD, its buttons and the banner, as
// a player sees them at 540 x 960): the canvases collected into triangles and drawn over a cleared
// frame, finished on the GPU. CPU time is the whole process's, the driver's threads included.
void BM_DrawRunHud(benchmark::State& state) {
    if (!Context().ok) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    bench::ScratchGame game("hud", 7);
    if (!game.ok()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    content::RegisterScenes();
    game.LoadGameScene();
    World& w = World::Get();
    for (int i = 0; i < 120; ++i) w.Frame(1.0f / 60);  // the cover lifted, the home screen up
    SceneObject* play = w.Find("CanvasMenu/PlayButton");
    const TapAim aim = play ? AimAt(*play) : TapAim{};
    if (!play || !aim.problem.empty()) {
        state.SkipWithError("PLAY cannot be tapped");
        return;
    }
    Input::FeedPointer(aim.point, true);
    w.Frame(1.0f / 60);
    Input::FeedPointer(aim.point, false);
    for (int i = 0; i < 30; ++i) w.Frame(1.0f / 60);
    // The first swipe starts the run.
    Input::FeedDrag({540, 960}, {540, 660});
    for (int i = 0; i < 60; ++i) w.Frame(1.0f / 60);
    GlRenderer gl;
    Fonts fonts;
    std::string why;
    if (!gl.Init() || !fonts.Open(false, why)) {
        state.SkipWithError("no shaders or no font");
        return;
    }
    TextCache texts([&fonts](const TextKey& k) { return fonts.Render(k); }, GlRenderer::DeleteTexture);
    SpriteTextures sprites;
    UiDrawer ui(texts, sprites);
    const CanvasViewport vp = CanvasViewport::Fit(540, 960);
    const CameraView camera;
    const ServiceOverlay overlay;  // the banner
    for (auto _ : state) {
        ui.Begin(vp);
        ui.CollectCanvases();
        overlay.Draw(ui);
        gl.BeginFrame(540, 960, camera);
        gl.DrawUi(ui.vertices, ui.draws);
        texts.EndFrame();
        glFinish();
    }
    state.counters["draws"] = static_cast<double>(ui.draws.size());
}
BENCHMARK(BM_DrawRunHud)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// A frame of the zoo map at its fullest (see ZooMapScene.h) as a player sees it at 540 x 960: the
// game loop and the drawing, finished on the GPU, at the same qualities as BM_DrawLevelOne.
void BM_DrawZooMap(benchmark::State& state) {
    if (!Context().ok) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    Log::SetConsoleLevel(LogLevel::Error);
    World::Get().Reset();
    const std::string dir = zoobench::OpenFullZoo();
    if (dir.empty()) {
        state.SkipWithError("the zoo map did not open");
        return;
    }
    Presenter presenter;
    std::string why;
    if (!presenter.Init(false, why)) {
        state.SkipWithError(why.c_str());
        zoobench::Finish(dir);
        return;
    }
    RenderQuality q;
    q.shadowMapSize = static_cast<int>(state.range(0));
    q.vertexLighting = state.range(1) != 0;
    presenter.SetQuality(q);
    presenter.Draw(540, 960, nullptr);
    World& w = World::Get();
    for (auto _ : state) {
        w.Frame(zoobench::kFrame);
        presenter.Draw(540, 960, nullptr);
        glFinish();
    }
    state.counters["instances"] = static_cast<double>(presenter.scene().instanceCount());
    state.counters["triangles"] = TrianglesCollected(presenter.scene());
    state.counters["drawn"] = static_cast<double>(presenter.renderer().drawn().triangles);
    zoobench::Finish(dir);
}
BENCHMARK(BM_DrawZooMap)
    ->Args({1024, 0})
    ->Args({0, 0})
    ->Args({0, 1})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace
#endif
