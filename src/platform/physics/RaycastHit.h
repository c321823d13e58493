/*
 * One ray hit as plain data; by default its pointers are null and its distance zero.
 */
#pragma once
#include <glm/glm.hpp>

class Collider;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's own object
};
