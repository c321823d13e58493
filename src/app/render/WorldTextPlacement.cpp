/*
 * Projects a world position through the camera to a framebuffer pixel, then turns that pixel and
 * the text's height there into canvas units.
 */
#include "app/render/WorldTextPlacement.h"

#include "platform/render/TextMesh.h"

std::optional<WorldTextPlacement> PlaceWorldText(const CameraView& camera, const glm::vec3& position,
                                                 const TextMesh& text, const CanvasViewport& vp, float height) {
    WorldTextPlacement p;
    const glm::vec4 clip = camera.projection * camera.view * glm::vec4(position, 1);
    if (clip.w <= 1e-4f) return std::nullopt;  // behind the camera
    const glm::vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    const glm::vec2 px((ndc.x + 1) * 0.5f * vp.size.x, (1 - ndc.y) * 0.5f * vp.size.y);
    p.lineHeight = text.characterSize * 0.1f * (text.fontSize > 0 ? text.fontSize : 13);
    // projection[1][1] * height / 2 / w is the pixels per world unit at that depth, so a text
    // twice as far away is half as tall.
    const float pixels = p.lineHeight * camera.projection[1][1] * height * 0.5f / clip.w;
    if (pixels < 4 || vp.scale <= 0) return std::nullopt;
    const glm::vec2 at = vp.ToCanvas(px);
    p.size = pixels / vp.scale;
    p.rect = Rect{at - glm::vec2(2000, p.size), at + glm::vec2(2000, p.size)};
    return p;
}
