/*
 * Destroys objects tagged Border as they enter the trigger, ignoring others.
 */
#include "runner/CubeVoid.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

void CubeVoid::OnTriggerEnter(Collider* other) {
    if (other->gameObject()->CompareTag("Border")) Destroy(other->gameObject());
}
