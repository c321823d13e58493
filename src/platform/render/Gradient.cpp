/*
 * Finds the first key at or after t and blends from the one before; no keys give white.
 */
#include "platform/render/Gradient.h"

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::white();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            // Keys at 0.2 and 0.6 with t = 0.3 blend by 0.25.
            return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    return keys.back().color;
}
