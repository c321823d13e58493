/*
 * Switches the bridge's end colliders on and off through one helper, and looks up the player at
 * start.
 */
#include "runner/SplineBridge.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "runner/Player.h"

namespace {
// Switches the collider's whole object, not just the collider; an empty link is skipped.
void SetObjectActive(const Ref<Collider>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void SplineBridge::Start() {
    // The scene search is the fallback for when no active player is registered.
    player = Player::active ? Player::active.get() : FindObjectOfType<Player>();
}
void SplineBridge::ActivateColliderEnter() { SetObjectActive(colliderenter, true); }
void SplineBridge::ActivateColliderExit() { SetObjectActive(colliderExit, true); }
void SplineBridge::DesactivateColliderEnter() { SetObjectActive(colliderenter, false); }
void SplineBridge::DesactivateColliderExit() { SetObjectActive(colliderExit, false); }
