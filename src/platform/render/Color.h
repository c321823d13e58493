/*
 * A plain value type whose operations return new colours and never clamp. The conversions to and
 * from glm map r, g, b, a to x, y, z, w in that order.
 */
#pragma once
// An RGBA colour with float channels in 0..1 (values outside are kept; HDR colours exceed 1).
#include <glm/glm.hpp>

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black, so blending from it toward a colour also darkens the steps between.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 1, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    glm::vec4 vec() const { return {r, g, b, a}; }
    static Color FromVec(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
    // Unclamped linear blend.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        // A t outside 0..1 extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Channels are compared exactly, so a blended colour may differ from an equal-looking
    // constant.
    constexpr bool operator==(const Color&) const = default;
};
