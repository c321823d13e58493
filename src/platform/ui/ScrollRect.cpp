/*
 * Clamps before comparing, so pushing further past an end notifies nobody.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

void ScrollRect::SetNormalizedPosition(const glm::vec2& p) {
    const glm::vec2 c = glm::clamp(p, glm::vec2(0), glm::vec2(1));
    if (c == position_) return;
    position_ = c;
    onValueChanged.Invoke(c);
}
