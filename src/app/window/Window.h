#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, portrait 540 x 960, resizable.
#include <cstdint>
#include <string>
#include <vector>

class InputRouter;
struct SDL_Window;

class Window {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    ~Window();
    // False (with the reason in `error`) when there is no display or no OpenGL 3.3.
    // `samples` > 1 asks for a multisampled framebuffer (dropped when the system has none).
    bool Open(const std::string& title, std::string& error, int samples = 4);
    void Close();
    // The OpenGL renderer's name, as the driver gives it.
    std::string renderer() const;
    // Hands pending events to the router; false once the player closed the window (or pressed Escape).
    bool PumpEvents(InputRouter& router);
    bool isOpen() const { return gl_ != nullptr; }
    // Shows the frame drawn, then waits until the driver has finished the frame before it: a driver
    // that queues frames faster than it draws them (software OpenGL on a busy machine) would hold
    // every queued frame's work in memory, without bound.
    void Present();
    // Whether the back buffer still holds the frame shown after a swap (a driver that copies it to
    // the window rather than flipping between buffers): tried once, with two frames of one marked pixel each.
    bool KeepsBackBuffer();
    // Asks the swap to wait for the display's refresh (or not); true when the driver granted it.
    bool SetVsync(bool on);
    bool vsync() const { return vsync_; }
    // The display's refresh rate in frames a second (60 when it does not say).
    int refreshRate() const;
    // Minimised or hidden: nothing drawn would be seen.
    bool minimised() const;
    // Seconds since the previous call, clamped to a tenth of a second.
    float MeasureDelta();
    // The last drawn frame, top row first, RGBA.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;
    // Drawable pixels per window unit on each axis (above 1 on high-density displays).
    void PixelsPerPoint(float& x, float& y) const;

private:
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;
    uint64_t lastTicks_ = 0;
    bool vsync_ = false;
    int keepsBackBuffer_ = -1;  // -1: not tried yet
    void* lastFrame_ = nullptr;  // the fence after the frame presented last (a GLsync)
};
