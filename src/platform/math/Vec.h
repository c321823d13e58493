#pragma once
// vec3 counterparts of the float helpers.
#include <glm/glm.hpp>

struct Vec {
    // Steps from current toward target by at most maxDistance, never past it.
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
    // The critically damped step of Scalar::SmoothDamp on the whole vector; maxSpeed limits its length.
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float deltaTime, float maxSpeed = 3.4028235e38f);
    // Component-wise lerp with t clamped to [0, 1].
    static glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
    // Degrees between two directions, in [0, 180]; 0 when either is (nearly) zero.
    static float Angle(const glm::vec3& from, const glm::vec3& to);
    // Unit vector, or zero for a (nearly) zero input.
    static glm::vec3 Normalized(const glm::vec3& v);
};
