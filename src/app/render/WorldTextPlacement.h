#pragma once
// Where a world text lands on the canvas: centred on its object's place as the camera sees it, as
// tall as its character size makes it at that distance. The presenter draws world texts there; a
// screen's layout is checked against it.
#include <optional>

#include <glm/glm.hpp>

#include "app/render/GlRenderer.h"
#include "app/render/UiLayout.h"
#include "platform/ui/RectTransform.h"

class TextMesh;

struct WorldTextPlacement {
    Rect rect;            // canvas units: the band the text is centred in, a font size above and below
    float size = 0;       // the font size, in canvas units
    float lineHeight = 0; // a line's height in the world
};

// Nothing when the place is behind the camera or the text would be under 4 pixels tall.
// `height` is the framebuffer's height in pixels.
std::optional<WorldTextPlacement> PlaceWorldText(const CameraView& camera, const glm::vec3& position,
                                                 const TextMesh& text, const CanvasViewport& vp, float height);
