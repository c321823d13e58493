#pragma once
// Scene queries and global settings. Layer masks have one bit per layer. Queries see triggers,
// skip colliders that are disabled or on inactive objects, and see every change made so far
// (positions, enabling, layers). A ray that starts inside a collider does not report it.
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/RaycastHit.h"

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static glm::vec3 gravity;

    // The nearest hit along the ray; `direction` need not be unit length.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    // Colliders touching the sphere or box, in no particular order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                int layerMask = DefaultRaycastLayers);
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                             int layerMask = DefaultRaycastLayers);
};
