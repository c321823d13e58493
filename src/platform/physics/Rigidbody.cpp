/*
 * Registers the body with the physics world while enabled and withdraws it on disable.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(this); }
