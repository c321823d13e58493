/*
 * Filters the zone's trigger callbacks by the "Player" tag and passes them on as static enter and
 * exit events.
 */
#include "zoo/Trigger_ShowHint_Docks.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void Trigger_ShowHint_Docks::OnTriggerEnter(Collider* other) {
    if (other->gameObject()->CompareTag("Player")) OnDockTriggerEnter.Raise();
}

void Trigger_ShowHint_Docks::OnTriggerExit(Collider* other) {
    if (other->gameObject()->CompareTag("Player")) OnDockTriggerExit.Raise();
}
