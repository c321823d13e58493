#pragma once
// Quaternion helpers. +Z is forward, Y is up; angles in degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct Rotation {
    // The rotation that turns +Z to `forward` and keeps +Y as close to `up` as it can. A zero
    // forward gives identity; a forward parallel to up picks another up.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
    // Normalized lerp along the shorter arc, t clamped to [0, 1].
    static glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);
    // Spherical lerp along the shorter arc, t clamped to [0, 1].
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    // Degrees between two rotations, in [0, 180].
    static float Angle(const glm::quat& a, const glm::quat& b);
    // The Y Euler angle of q, in [0, 360).
    static float Yaw(const glm::quat& q);
};
