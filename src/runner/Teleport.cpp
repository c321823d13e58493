/*
 * Only the collider goes off, the pad's object stays active.
 */
#include "runner/Teleport.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

void Teleport::DesactivateCollider() {
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}
