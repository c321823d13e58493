/*
 * Owns the game's SDL window and its OpenGL context, from creation through each frame's events,
 * timing and swap to teardown. Open must succeed before the calls that use the window or the
 * context, and Close undoes whatever part of Open was reached. Present keeps a fence from one
 * frame to the next, so the game cannot run far ahead of the driver. KeepsBackBuffer draws and
 * swaps test frames of its own, then remembers the answer until the next successful Open.
 */
#include "app/window/Window.h"

#include "app/window/InputRouter.h"
#include "app/window/OffscreenContext.h"

#include <algorithm>

// Must come before the OpenGL header, which declares newer functions such as glFenceSync only when
// this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL.h>
#include <SDL_opengl.h>

Window::~Window() { Close(); }

void Window::Close() {
    // The fence belongs to the context, so it goes while that context still exists.
    if (lastFrame_) glDeleteSync(static_cast<GLsync>(lastFrame_));
    lastFrame_ = nullptr;
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    // Balances the init in Open. With both pointers null nothing is held, so a second Close does
    // nothing.
    if (window_ || gl_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    gl_ = nullptr;
    window_ = nullptr;
}

std::string Window::renderer() const {
    const auto* name = gl_ ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    return name ? name : "";
}

bool Window::Open(const std::string& title, std::string& error, int samples) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags);
    if (!window_ && samples > 1) {  // no multisampled visual: a plain one
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags);
    }
    if (!window_) {
        error = SDL_GetError();
        // With no window or context, Close would skip this, so the subsystem is released here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        error = SDL_GetError();
        // The window stays set here, and Close later destroys it and releases the subsystem.
        return false;
    }
    SetVsync(true);
    keepsBackBuffer_ = -1;
    lastTicks_ = SDL_GetPerformanceCounter();
    return true;
}

bool Window::PumpEvents(InputRouter& router) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) open = false;
        router.Handle(e);
    }
    return open;
}

void Window::PixelsPerPoint(float& x, float& y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // A 540 unit window with 1080 drawable pixels gives 2; a zero size gives 1 instead of a
    // division by zero.
    x = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    y = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
}

namespace {
constexpr GLuint64 kFrameWaitNs = 500'000'000;  // a stalled driver does not stop the game for longer
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
    // One frame may be drawn by the driver while the game makes the next; the one before must be done.
    GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (lastFrame_) {
        auto previous = static_cast<GLsync>(lastFrame_);
        // After frame 3 is swapped this waits for frame 2. The flush bit sends pending commands
        // off, so the fence can be reached. On a timeout the fence is dropped all the same.
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNs);
        glDeleteSync(previous);
    }
    lastFrame_ = done;
}

bool Window::KeepsBackBuffer() {
    if (keepsBackBuffer_ >= 0 || !gl_) return keepsBackBuffer_ == 1;
    int w = 0, h = 0;
    DrawableSize(w, h);
    // Stored before the size check, so a window too small to test also counts as a no from then
    // on.
    keepsBackBuffer_ = 0;
    if (w < 2 || h < 1) return false;
    auto mark = [](int x, float r, float g) {
        glScissor(x, 0, 1, 1);
        glClearColor(r, g, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    mark(0, 1, 0);
    SDL_GL_SwapWindow(window_);
    // No full clear before this second mark: red at x = 0 survives only if the swap left the back
    // buffer intact. Both marks present reads as 255, 0 in px[0], px[1] and 0, 255 in px[4],
    // px[5].
    mark(1, 0, 1);
    SDL_GL_SwapWindow(window_);
    glDisable(GL_SCISSOR_TEST);
    uint8_t px[8] = {};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    keepsBackBuffer_ = px[0] > 200 && px[1] < 50 && px[4] < 50 && px[5] > 200 ? 1 : 0;
    return keepsBackBuffer_ == 1;
}

bool Window::SetVsync(bool on) {
    // Turning it off yields false even when the driver accepts.
    vsync_ = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
    return vsync_;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

float Window::MeasureDelta() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - lastTicks_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastTicks_ = now;
    // After a 2 second stall the game advances by 0.1 only.
    return static_cast<float>(std::clamp(dt, 0.0, 0.1));
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

std::vector<uint8_t> Window::ReadPixels(int& width, int& height) const {
    DrawableSize(width, height);
    // After a swap the back buffer is dependable only where KeepsBackBuffer is true; otherwise
    // read before Present.
    glReadBuffer(GL_BACK);
    return ReadFramebuffer(width, height);
}
