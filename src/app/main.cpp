// slidestack: the game. Opens a window by default; --headless runs the same loop with no display.
#include <cstdio>
#include <ctime>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/image/PngWriter.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/system/DataDir.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"

#ifdef SLIDESTACK_HAS_WINDOW
#include <SDL_opengl.h>

#include "app/window/OffscreenContext.h"
#include "app/window/Window.h"
#endif

namespace {

void Boot(const AppOptions& o) {
    DataDir::Init(o.dataDir);
    if (DataDir::writable()) {
        Settings::Init(DataDir::File("settings.txt"));
    } else {
        Settings::InitInMemory();
    }
    Services::SetOptions(o.services);
    Random::InitState(o.seeded ? o.seed : static_cast<uint64_t>(std::time(nullptr)));
    content::RegisterScenes();
    World::Get().LoadSceneNow(content::kGameScene);
}

void DrawFrame(int width, int height) {
#ifdef SLIDESTACK_HAS_WINDOW
    glViewport(0, 0, width, height);
    glClearColor(0.55f, 0.78f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
#else
    (void)width;
    (void)height;
#endif
}

bool SaveScreenshot(const std::string& path, const std::vector<uint8_t>& px, int w, int h) {
    if (png::Write(path, px.data(), w, h)) return true;
    Log::Error("Screenshot could not be written to '", path, "'");
    return false;
}

int RunHeadless(const AppOptions& o) {
    const float dt = 1.0f / 60.0f;
    for (long f = 0; o.frames < 0 || f < o.frames; ++f) World::Get().Frame(dt);
    if (o.screenshot.empty()) return 0;
#ifdef SLIDESTACK_HAS_WINDOW
    // Headless runs draw only for the screenshot, into an offscreen framebuffer.
    OffscreenContext gl;
    std::string why;
    if (!gl.Open(Window::kWidth, Window::kHeight, why)) {
        Log::Error("No offscreen OpenGL for the screenshot: ", why);
        return 1;
    }
    DrawFrame(gl.width(), gl.height());
    glFinish();
    return SaveScreenshot(o.screenshot, gl.ReadPixels(), gl.width(), gl.height()) ? 0 : 1;
#else
    Log::Error("This build cannot draw: no screenshot");
    return 1;
#endif
}

#ifdef SLIDESTACK_HAS_WINDOW
// Same loop as headless, on measured (clamped) time, drawing after each frame.
int RunWindowed(const AppOptions& o, Window& window) {
    for (long f = 0; o.frames < 0 || f < o.frames; ++f) {
        if (!window.PumpEvents()) break;
        World::Get().Frame(window.MeasureDelta());
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        DrawFrame(w, h);
        if (!o.screenshot.empty() && o.frames >= 0 && f == o.frames - 1) SaveScreenshot(o.screenshot, window.ReadPixels(w, h), w, h);
        window.Present();
    }
    return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    if (auto status = autoplay::Main(argc, argv, Boot)) return *status;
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
    Boot(*options);
    int status = -1;
#ifdef SLIDESTACK_HAS_WINDOW
    if (!options->headless) {
        Window window;
        std::string why;
        if (window.Open("Slidestack", why)) status = RunWindowed(*options, window);
        else Log::Warning("No window (", why, "): running headless");
    }
#else
    if (!options->headless) Log::Warning("This build has no window front end: running headless");
#endif
    if (status < 0) status = RunHeadless(*options);
    World::Get().Reset();  // the scene's objects are freed before exit
    return status;
}
