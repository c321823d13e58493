#pragma once
// An OpenGL 3.3 core context with no display (EGL surfaceless), drawing into a framebuffer of
// its own: screenshots in headless runs.
#include <cstdint>
#include <string>
#include <vector>

class OffscreenContext {
public:
    ~OffscreenContext();
    bool Open(int width, int height, std::string& error);
    std::vector<uint8_t> ReadPixels() const;  // top row first, RGBA
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

// Reads the bound framebuffer into RGBA rows, top row first.
std::vector<uint8_t> ReadFramebuffer(int width, int height);
