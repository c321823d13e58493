#pragma once
// Where the 1080 x 1920 canvas lands in a framebuffer: scaled to fit with its aspect kept and
// centred (bars on the long side). Pixels run from the top-left corner; canvas units from the
// bottom-left.
#include <glm/glm.hpp>

struct CanvasViewport {
    float scale = 1;        // pixels per canvas unit
    glm::vec2 offset{0};    // pixel position of the canvas's top-left corner
    glm::vec2 size{0};      // framebuffer size in pixels

    static CanvasViewport Fit(int width, int height);
    glm::vec2 ToPixels(const glm::vec2& canvasPoint) const;
    glm::vec2 ToCanvas(const glm::vec2& pixel) const;
};
