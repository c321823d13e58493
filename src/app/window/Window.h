#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, portrait 540 x 960, resizable.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

class Window {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    ~Window();
    // False (with the reason in `error`) when there is no display or no OpenGL 3.3.
    bool Open(const std::string& title, std::string& error);
    // Handles pending window events; false once the player closed the window.
    bool PumpEvents();
    void Present();
    // Seconds since the previous call, clamped to a tenth of a second.
    float MeasureDelta();
    // The last drawn frame, top row first, RGBA.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;

private:
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;
    uint64_t lastTicks_ = 0;
};
