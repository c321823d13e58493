/*
 * Uses the accumulated vertical scale, made positive so a flipped text keeps its size.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

float Text::DrawnFontSize() const {
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? fontSize * std::abs(rt->CanvasScale().y) : fontSize;
}
