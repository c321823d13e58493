/*
 * Fits the canvas into a framebuffer and maps points both ways; both mappings flip y and undo each
 * other while the scale is positive.
 */
#include "app/render/UiLayout.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

CanvasViewport CanvasViewport::Fit(int width, int height) {
    CanvasViewport v;
    v.size = glm::vec2(static_cast<float>(width), static_cast<float>(height));
    // The tighter side decides: 1080 x 2400 gives min(1, 1.25) = 1 and an offset of (0, 240).
    v.scale = std::min(v.size.x / Canvas::kWidth, v.size.y / Canvas::kHeight);
    v.offset = (v.size - glm::vec2(Canvas::kWidth, Canvas::kHeight) * v.scale) * 0.5f;
    return v;
}

glm::vec2 CanvasViewport::ToPixels(const glm::vec2& p) const {
    return {offset.x + p.x * scale, offset.y + (Canvas::kHeight - p.y) * scale};
}

glm::vec2 CanvasViewport::ToCanvas(const glm::vec2& px) const {
    if (scale <= 0) return glm::vec2(0);
    return {(px.x - offset.x) / scale, Canvas::kHeight - (px.y - offset.y) / scale};
}
