/*
 * Converts between Euler degrees and quaternions in one fixed YXZ order, which both directions
 * must share for angles to survive a round trip.
 */
#include "platform/core/Euler.h"

#include <cmath>

#include <glm/gtx/euler_angles.hpp>

glm::quat EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    // Y * X * Z: Z is applied first, then X, then Y.
    return glm::normalize(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
}

float WrapDegrees360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360.0f, which must become 0.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {WrapDegrees360(glm::degrees(x)), WrapDegrees360(glm::degrees(y)), WrapDegrees360(glm::degrees(z))};
}
