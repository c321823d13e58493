#pragma once
// Base of the colliders. An enabled collider on an active object takes part in queries and contact
// pairs from the moment it is enabled; disabling it drops its pairs without exit callbacks.
// Shape fields are set through setters so the physics world sees the change at once.
#include "platform/core/Component.h"
#include "platform/physics/Shape.h"

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;

    // The enabled rigid body on this object or the nearest parent that has one.
    Rigidbody* attachedRigidbody() const;
    // World bounds as the physics world last saw them (brought up to date first).
    Aabb bounds() const;

    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c);

    // The collider's geometry in world space, from its transform now.
    virtual Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ShapeChanged();
    glm::vec3 center_{0.0f};

private:
    friend class PhysicsWorld;
    int proxy_ = -1;
};
