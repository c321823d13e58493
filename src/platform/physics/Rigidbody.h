#pragma once
// A rigid body moves the colliders on its object and below. A kinematic body is moved by game code
// (setting its position) and only pushes; a dynamic one falls under gravity and rests on other
// colliders. Rotation is not simulated, so the rotation constraints only record intent.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 1 << 1,
        FreezePositionY = 1 << 2,
        FreezePositionZ = 1 << 3,
        FreezeRotationX = 1 << 4,
        FreezeRotationY = 1 << 5,
        FreezeRotationZ = 1 << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    glm::vec3 velocity{0.0f};
    int constraints = RigidbodyConstraints::None;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int index_ = -1;
    // Where the last physics step left it, and whether it was kinematic then: only a body moved
    // kinematically since a step it already took part in is swept.
    glm::vec3 lastStepPosition_{0.0f};
    bool steppedKinematic_ = false;
};
