/*
 * Quaternion helpers on top of glm: a look rotation built from three perpendicular axes, two
 * blends along the shorter arc, and angle readings.
 */
#include "platform/math/Rotation.h"

#include <cmath>

#include "platform/core/Euler.h"
#include "platform/math/Scalar.h"

glm::quat Rotation::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 u = glm::length(up) < 1e-6f ? glm::vec3(0, 1, 0) : glm::normalize(up);
    // When f and u are nearly parallel their cross product almost vanishes and cannot be
    // normalized. Looking straight up therefore takes +Z as the up vector.
    if (std::fabs(glm::dot(f, u)) > 0.9999f) u = std::fabs(f.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    // Columns: right = up x forward, up' = forward x right, forward.
    const glm::vec3 r = glm::normalize(glm::cross(u, f));
    const glm::vec3 u2 = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u2, f)));
}

glm::quat Rotation::Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Scalar::Clamp01(t);
    // q and -q are the same rotation, so negating b on a negative dot blends the short way round.
    const glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + bb * t);
}

glm::quat Rotation::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Scalar::Clamp01(t);
    const glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

float Rotation::Angle(const glm::quat& a, const glm::quat& b) {
    const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // Rounding can push d above 1, where acos gives NaN. A d of 0.7071 gives 2 * 45 = 90 degrees.
    return d >= 1.0f ? 0.0f : glm::degrees(2.0f * std::acos(d));
}

float Rotation::Yaw(const glm::quat& q) { return QuatToEuler(q).y; }
