#pragma once
// Layout data of a UI element: where its rectangle sits inside its parent's rectangle. The object's
// Transform local scale (x, y) scales the rectangle about its pivot, for this element and its children.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

struct Rect {
    glm::vec2 min{0}, max{0};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(const glm::vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
public:
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100, 100};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};

    // Stretch over the whole parent.
    void StretchFull() {
        anchorMin = glm::vec2(0);
        anchorMax = glm::vec2(1);
        sizeDelta = glm::vec2(0);
        anchoredPosition = glm::vec2(0);
    }
    // Unscaled size and the rectangle relative to the pivot.
    glm::vec2 size() const;
    Rect rect() const;
    // The rectangle in canvas units (1080 x 1920, origin bottom-left), scales included.
    Rect CanvasRect() const;
    // The scale of the rectangle in canvas units, its own and its parents' scales multiplied.
    glm::vec2 CanvasScale() const;

private:
    struct Placement {
        Rect rect;
        glm::vec2 size;   // unscaled
        glm::vec2 scale;  // accumulated
    };
    Placement Place() const;
};
