#pragma once
// A scroll view: the content it moves and the scroll position, 0..1 on each axis
// (x: 0 = left edge shown, y: 0 = bottom shown, 1 = top shown).
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiEvent.h"

class RectTransform;

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const { return position_; }
    void SetNormalizedPosition(const glm::vec2& p);
    float horizontalNormalizedPosition() const { return position_.x; }
    float verticalNormalizedPosition() const { return position_.y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }

private:
    glm::vec2 position_{0, 1};
};
