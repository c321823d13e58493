/*
 * Forwards enabling, disabling, shape changes and body lookup to the physics world; a collider
 * without a proxy there gets its bounds straight from its current shape.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::Get().BodyOf(this); }

Aabb Collider::bounds() const {
    if (proxy_ < 0) return WorldShape().Bounds();
    return PhysicsWorld::Get().BoundsOf(this);
}

void Collider::SetCenter(const glm::vec3& c) {
    center_ = c;
    ShapeChanged();
}

void Collider::ShapeChanged() { PhysicsWorld::Get().MarkDirty(this); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }
