/*
 * Gathers the bonus pucks under the root once, then starts them all when the player enters.
 */
#include "runner/StartCountdownCollider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "runner/PuckBonus.h"

void StartCountdownCollider::Start() {
    connectedPuckBonus.clear();
    SceneObject* root = transform().root()->gameObject();
    for (PuckBonus* b : root->GetComponentsInChildren<PuckBonus>(true)) connectedPuckBonus.emplace_back(b);
}

void StartCountdownCollider::OnTriggerEnter(Collider* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    // A bonus puck that is gone by now is skipped.
    for (const Ref<PuckBonus>& b : connectedPuckBonus)
        if (b) b->StartCDSwipe();
    // Switching off its own object is what keeps the countdown from being started twice.
    gameObject()->SetActive(false);
}
