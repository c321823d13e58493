/*
 * Vector versions of stepping, damping and lerping that work on the whole length rather than axis
 * by axis where a limit applies, plus angle and normalizing helpers that tolerate zero vectors.
 */
#include "platform/math/Vec.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Scalar.h"

glm::vec3 Vec::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 d = target - current;
    const float sq = glm::dot(d, d);
    // The zero test prevents a division by zero below. A negative maxDistance skips the arrival
    // test and steps away from the target.
    if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
    return current + d / std::sqrt(sq) * maxDistance;
}

glm::vec3 Vec::SmoothDamp(const glm::vec3& current, glm::vec3 const& targetIn, glm::vec3& velocity,
                          float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - targetIn;
    const float maxChange = maxSpeed * smoothTime;
    const float sq = glm::dot(change, change);
    // Scaling the whole vector caps its length and keeps its direction. With the default maxSpeed
    // the square overflows to infinity, so the cap does not apply.
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    const glm::vec3 target = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 out = target + (change + temp) * decay;
    // Never overshoot the goal.
    if (glm::dot(targetIn - current, out - targetIn) > 0.0f) {
        // A positive dot means out lies beyond the goal as seen from current; clearing the
        // velocity stops the next call from carrying on past it.
        out = targetIn;
        velocity = glm::vec3(0.0f);
    }
    return out;
}

glm::vec3 Vec::Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Scalar::Clamp01(t); }

float Vec::Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can put the cosine slightly outside [-1, 1], where acos gives NaN.
    const float c = Scalar::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

glm::vec3 Vec::Normalized(const glm::vec3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0.0f);
}
