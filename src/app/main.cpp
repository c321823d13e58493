// slidestack: the game. Opens a window by default; --headless runs the same loop with no display
// and draws only the frame a screenshot asks for.
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/AutoplaySearch.h"
#include "app/DemoScene.h"
#include "app/FrameStats.h"
#include "ads/StorePrices.h"
#include "app/Soak.h"
#include "app/script/Script.h"
#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/image/PngWriter.h"
#include "platform/render/ScreenCapture.h"
#include "platform/input/Input.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/system/DataDir.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"

#ifdef SLIDESTACK_HAS_WINDOW
#include "app/audio/AudioOut.h"
#include "app/overlay/ServiceOverlay.h"
#include "app/render/Presenter.h"
#include "app/FramePacer.h"
#include "app/window/InputRouter.h"
#include "app/window/OffscreenContext.h"
#include "app/window/Window.h"
#endif

namespace {

void Boot(const AppOptions& o, bool answersByHand) {
    DataDir::Init(o.dataDir);
    if (DataDir::writable()) {
        Settings::Init(DataDir::File("settings.txt"));
    } else {
        Settings::InitInMemory();
    }
    // A person (or a script) answers ads and purchases, unless the options say otherwise.
    std::vector<std::string> services;
    if (answersByHand) services = {"ad_seconds=never", "purchase=manual", "restore=manual"};
    services.insert(services.end(), o.services.begin(), o.services.end());
    Services::SetOptions(services);
    ads::FillStorePrices();
    Random::InitState(o.seeded ? o.seed : static_cast<uint64_t>(std::time(nullptr)));
    content::SetChineseEdition(o.chinese);
    content::RegisterScenes();
    World::Get().LoadSceneNow(content::kGameScene);
    if (o.demoScene >= 0) demo::Build(static_cast<int>(o.demoScene));
}

#ifdef SLIDESTACK_HAS_WINDOW

bool SaveScreenshot(const std::string& path, const std::vector<uint8_t>& px, int w, int h) {
    if (png::Write(path, px.data(), w, h)) return true;
    Log::Error("Screenshot could not be written to '", path, "'");
    return false;
}

// What the front end keeps between frames. The render step of the frame draws (and syncs sound),
// so it sees the objects before the frame's deferred destroys.
struct FrontEnd {
    ServiceOverlay overlay;
    InputRouter router{overlay};
    std::unique_ptr<Presenter> presenter;
    std::unique_ptr<AudioOut> audio;
    bool drawThisFrame = false;
    int width = Window::kWidth, height = Window::kHeight;
    std::optional<FrameStats> stats;
};

// The window's pace: the display's refresh when the swap waits for it, else --fps. --fps given
// (or 0 for no limit) turns vsync off so the rate asked for is the rate run.
FramePacer WindowPacer(const AppOptions& o, Window& window) {
    if (!FramePacer::WantsVsync(o.fpsGiven, o.fps)) window.SetVsync(false);
    const double rate = FramePacer::WindowRate(window.vsync(), window.refreshRate(), o.fps);
    const std::string shown = rate > 0 ? std::to_string(std::lround(rate)) + " frames a second" : std::string("no frame limit");
    Log::Info(window.vsync() ? "Window: vsync, " : "Window: no vsync, ", shown);
    return FramePacer(rate);
}

// While minimised the window draws nothing and the game steps at this rate.
constexpr double kMinimisedFps = 10.0;

// A picture the game asked for (the developer's screenshots), of the frame just drawn.
void TakeAskedPicture(const FrontEnd& fe, Window* window, OffscreenContext& offscreen) {
    // Asked during a frame that did not draw: the next frame draws for it.
    if (!ScreenCapture::pending() || (fe.presenter && !fe.drawThisFrame)) return;
    const std::string path = *ScreenCapture::Take();
    if (!fe.presenter) {
        Log::Warning("This run draws nothing: no picture for '", path, "'");
        return;
    }
    if (window) {
        int w = 0, h = 0;
        const std::vector<uint8_t> px = window->ReadPixels(w, h);
        SaveScreenshot(path, px, w, h);
    } else {
        SaveScreenshot(path, offscreen.ReadPixels(), offscreen.width(), offscreen.height());
    }
}

// The one loop of both front ends: headless runs on fixed 1/60 s frames, the window on measured ones.
int Run(const AppOptions& o, std::optional<std::vector<ScriptStep>> steps, Window* window) {
    OffscreenContext offscreen;  // outlives the presenter, whose textures and buffers it holds
    FrontEnd fe;
    const bool wantShot = !o.screenshot.empty();
    if (window || wantShot) {
        std::string why;
        if (!window && !offscreen.Open(Window::kWidth, Window::kHeight, why)) {
            Log::Error("No offscreen OpenGL for the screenshot: ", why);
            return 1;
        }
        fe.presenter = std::make_unique<Presenter>();
        if (!fe.presenter->Init(o.chinese, why)) {
            Log::Error("Cannot draw: ", why);
            return 1;
        }
        if (o.quality == AppOptions::Quality::Low) {
            fe.presenter->SetQuality(RenderQuality{0, true});
            // Where every pixel costs the CPU, a frame redraws only what changed since the one before
            // (the offscreen framebuffer always keeps its pixels; a window's back buffer may not).
            fe.presenter->SetPartialRedraw(!window || window->KeepsBackBuffer());
        }
    }
    if (window) {
        fe.audio = std::make_unique<AudioOut>();
        std::string why;
        if (!fe.audio->Open(why)) {
            Log::Warning("No sound (", why, ")");
            fe.audio.reset();
        }
    }
    World::Get().AddHook(World::Step::Render, [&fe] {
        if (fe.audio) fe.audio->Sync();
        if (fe.drawThisFrame && fe.presenter) {
            if (fe.stats) fe.stats->Begin(FrameStats::Draw);
            fe.presenter->Draw(fe.width, fe.height, &fe.overlay);
            if (fe.stats) fe.stats->End(FrameStats::Draw);
        }
    });
    if (o.stats) fe.stats.emplace();
    FramePacer pacer = window ? WindowPacer(o, *window) : FramePacer(0);
    FramePacer minimisedPacer(kMinimisedFps);

    std::optional<ScriptRunner> script;
    if (steps)
        script.emplace(
            std::move(*steps), [&fe](const glm::vec2& p) { fe.router.Tap(p); },
            [&fe] { return fe.overlay.active() ? std::string("the service overlay") : std::string(); });
    double elapsed = 0;
    int status = 0;
    for (long f = 0; o.frames < 0 || f < o.frames; ++f) {
        float dt = 1.0f / 60.0f;
        const bool hidden = window && window->minimised();
        if (window) {
            window->DrawableSize(fe.width, fe.height);
            glm::vec2 ppp(1);
            window->PixelsPerPoint(ppp.x, ppp.y);
            fe.router.SetViewport(CanvasViewport::Fit(fe.width, fe.height), ppp);
            if (!window->PumpEvents(fe.router)) break;
            dt = window->MeasureDelta();
        } else {
            fe.router.SetViewport(CanvasViewport::Fit(fe.width, fe.height), glm::vec2(1));
        }
        if (script) {
            ScriptError err;
            if (!script->RunDue(elapsed, err)) {
                std::fprintf(stderr, "slidestack: script %s %s\n", o.script.c_str(), err.text().c_str());
                status = 1;
                break;
            }
        }
        const bool last = (o.frames >= 0 && f == o.frames - 1) || (script && script->finished());
        fe.overlay.Update(dt);
        fe.drawThisFrame = (window && !hidden) || (last && wantShot) || (fe.presenter && ScreenCapture::pending());
        if (fe.stats) fe.stats->Begin(FrameStats::Game);
        World::Get().Frame(dt);
        if (fe.stats) fe.stats->End(FrameStats::Game);
        elapsed += dt;
        TakeAskedPicture(fe, window, offscreen);
        if (last && wantShot) {
            const bool ok = window ? [&] {
                int w = 0, h = 0;
                std::vector<uint8_t> px = window->ReadPixels(w, h);
                return SaveScreenshot(o.screenshot, px, w, h);
            }()
                                   : SaveScreenshot(o.screenshot, offscreen.ReadPixels(), offscreen.width(),
                                                    offscreen.height());
            if (!ok) {
                status = 1;
                break;
            }
        }
        if (window && !hidden) {
            if (fe.stats) fe.stats->Begin(FrameStats::Present);
            window->Present();
            if (fe.stats) fe.stats->End(FrameStats::Present);
        }
        if (fe.stats) fe.stats->FrameDone();
        if (script && script->finished()) break;
        if (window) (hidden ? minimisedPacer : pacer).Wait();
    }
    if (fe.stats) fe.stats->ReportRun();
    return status;
}

#else

int Run(const AppOptions& o, std::optional<std::vector<ScriptStep>> steps, void*) {
    std::optional<ScriptRunner> script;
    if (steps) script.emplace(std::move(*steps), [](const glm::vec2& p) {
        Input::FeedPointer(p, true);
        Input::FeedPointer(p, false);
    });
    std::optional<FrameStats> stats;
    if (o.stats) stats.emplace();
    double elapsed = 0;
    for (long f = 0; o.frames < 0 || f < o.frames; ++f) {
        ScriptError err;
        if (script && !script->RunDue(elapsed, err)) {
            std::fprintf(stderr, "slidestack: script %s %s\n", o.script.c_str(), err.text().c_str());
            return 1;
        }
        if (stats) stats->Begin(FrameStats::Game);
        World::Get().Frame(1.0f / 60.0f);
        if (stats) stats->End(FrameStats::Game);
        if (stats) stats->FrameDone();
        elapsed += 1.0 / 60.0;
        if (script && script->finished()) break;
    }
    if (stats) stats->ReportRun();
    if (!o.screenshot.empty()) {
        Log::Error("This build cannot draw: no screenshot");
        return 1;
    }
    return 0;
}

#endif

}  // namespace

int main(int argc, char** argv) {
    if (auto status = autoplay::SearchMain(argc, argv)) return *status;
    if (auto status = autoplay::Main(argc, argv, [](const AppOptions& o) { Boot(o, false); })) return *status;
    if (auto status = soak::Main(argc, argv, [](const AppOptions& o) { Boot(o, true); })) return *status;
    std::string error;
    auto options = ParseAppOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "slidestack: %s\n%s", error.c_str(), AppUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(AppUsage(), stdout);
        return 0;
    }
    // A bad script stops the run before anything opens.
    std::optional<std::vector<ScriptStep>> steps;
    if (!options->script.empty()) {
        ScriptError err;
        steps = LoadScript(options->script, err);
        if (!steps) {
            std::fprintf(stderr, "slidestack: script %s %s\n", options->script.c_str(), err.text().c_str());
            return 1;
        }
    }
    int status = 0;
#ifdef SLIDESTACK_HAS_WINDOW
    Window window;
    std::string why;
    const int samples = options->quality == AppOptions::Quality::High ? 4 : 1;
    if (!options->headless && !window.Open("Slidestack", why, samples)) Log::Warning("No window (", why, "): running headless");
    // On a rasterizer that runs on the CPU every pixel of shadows and multisampling costs a core's
    // time: unless asked otherwise the window draws at low quality there.
    if (window.isOpen() && !options->qualityGiven && GlRenderer::IsSoftware(window.renderer())) {
        Log::Warning("Window: software OpenGL (", window.renderer(),
                  "): low quality (no shadows, no multisampling, light worked out a vertex); --quality high for all");
        options->quality = AppOptions::Quality::Low;
        if (samples > 1) {
            window.Close();
            if (!window.Open("Slidestack", why, 1)) Log::Warning("No window (", why, "): running headless");
        }
    }
    const bool windowed = window.isOpen();
    Boot(*options, windowed || steps.has_value());
    status = Run(*options, std::move(steps), windowed ? &window : nullptr);
#else
    if (!options->headless) Log::Warning("This build has no window front end: running headless");
    Boot(*options, steps.has_value());
    status = Run(*options, std::move(steps), nullptr);
#endif
    World::Get().Reset();  // the scene goes as it would at quit: disables and destroys run
    return status;
}
