#pragma once
// Contact details handed to the collision callbacks; they describe the other side.
#include <glm/glm.hpp>

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    SceneObject* gameObject = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // points from the other collider toward the receiver
    glm::vec3 relativeVelocity{0.0f};
};
