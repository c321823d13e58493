/*
 * Reacts to objects tagged "Player" alone; nothing here disables the collider again.
 */
#include "runner/Reactivateur.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void Reactivateur::OnTriggerEnter(Collider* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    if (colliderToReactivate) colliderToReactivate->SetEnabled(true);
}
