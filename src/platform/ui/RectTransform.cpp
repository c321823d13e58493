/*
 * Works out a rectangle by recursing up the parents: each level turns its anchors, size and pivot
 * into canvas units using the parent's placement. Nothing is cached, so every query reflects the
 * current layout and costs a walk up to the canvas.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

RectTransform::Placement RectTransform::Place() const {
    const SceneObject* self = gameObject();
    const Transform* parent = self->transform.parent();
    const RectTransform* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    const glm::vec2 ownScale(self->transform.localScale());
    // A canvas ends the recursion and fills the whole screen, whatever its own scale.
    if (self->GetComponent<Canvas>()) {
        const glm::vec2 full(Canvas::kWidth, Canvas::kHeight);
        return {{glm::vec2(0), full}, full, glm::vec2(1)};
    }
    Placement outer;
    if (parentRect) {
        outer = parentRect->Place();
    } else {
        const glm::vec2 full(Canvas::kWidth, Canvas::kHeight);
        outer = {{glm::vec2(0), full}, full, glm::vec2(1)};
    }
    const glm::vec2 amin = anchorMin * outer.size;
    const glm::vec2 amax = anchorMax * outer.size;
    // With the default fields directly under a canvas, both anchors fall at (540, 960), the size
    // is 100 x 100 and the rectangle runs from (490, 910) to (590, 1010).
    const glm::vec2 sz = (amax - amin) + sizeDelta;
    // The parent's own rectangle has its origin at its min corner in these units.
    const glm::vec2 pivotLocal = amin + (amax - amin) * pivot + anchoredPosition;
    const glm::vec2 pivotCanvas = outer.rect.min + pivotLocal * outer.scale;
    const glm::vec2 scale = outer.scale * ownScale;
    const glm::vec2 a = pivotCanvas - pivot * sz * scale;
    const glm::vec2 b = pivotCanvas + (glm::vec2(1) - pivot) * sz * scale;
    // A negative scale swaps the corners; Contains needs them ordered.
    return {{glm::min(a, b), glm::max(a, b)}, sz, scale};
}

glm::vec2 RectTransform::size() const { return Place().size; }

Rect RectTransform::rect() const {
    const glm::vec2 sz = size();
    return {-pivot * sz, (glm::vec2(1) - pivot) * sz};
}

Rect RectTransform::CanvasRect() const { return Place().rect; }

glm::vec2 RectTransform::CanvasScale() const { return Place().scale; }
