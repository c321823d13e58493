/*
 * Turns the physics callbacks of a zone into static events, raised for objects tagged "Player"
 * alone, so other colliders cause no hint.
 */
#include "zoo/Trigger_ShowHint_Animals.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void Trigger_ShowHint_Animals::OnTriggerEnter(Collider* other) {
    if (other->gameObject()->CompareTag("Player")) OnAnimalTriggerEnter.Raise();
}

void Trigger_ShowHint_Animals::OnTriggerExit(Collider* other) {
    if (other->gameObject()->CompareTag("Player")) OnAnimalTriggerExit.Raise();
}
