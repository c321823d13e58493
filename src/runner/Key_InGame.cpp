/*
 * Gives the shared hopping its key form, a bouncing jump, and handles the pick-up. A touch ends
 * the routine, the poll and the running tweens, counts the key, then lifts it until Vanish
 * switches it off.
 */
#include "runner/Key_InGame.h"

#include "flow/KeysData.h"
#include "flow/SoundManager.h"
#include "platform/core/Euler.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

void Key_InGame::SetUpMoving() {
    if (!keyMesh) return;
    Transform& mesh = keyMesh->transform;
    mesh.SetRotation(EulerToQuat({-90, -270, -90}));
    mesh.SetLocalScale(glm::vec3(1.7f));
    Tween::LocalMoveY(mesh, 0.25f, 0.2f);
}

void Key_InGame::Hop(const glm::vec3& to) {
    Tween::Jump(transform(), to, 1, 1, 0.5f).SetEase(Ease::OutBounce);
}

void Key_InGame::RandomHop(const glm::vec3& to) { Hop(to); }
void Key_InGame::ForwardHop(const glm::vec3& to) { Hop(to); }

void Key_InGame::OnTriggerEnter(Collider* other) {
    if (!isMovingKey || collected_ || !other->gameObject()->CompareTag("Player")) return;
    collected_ = true;
    StopAllRoutines();
    CancelInvoke();
    // Has to come before the rise below, or a hop still under way would move the same transform
    // against it.
    Tween::Kill(transform());
    // The key counts at the touch; only its effect waits for the rise.
    if (KeysData::instance) KeysData::instance->AddKeys(1);
    OnAddOneKeyDuringPlay.Raise();
    // The callback tests a Ref because the key may be destroyed before the tween completes.
    const Ref<Key_InGame> self(this);
    Tween::MoveY(transform(), 3.0f, 0.02f).OnComplete([self] {
        if (self) self->Vanish();
    });
}

void Key_InGame::Vanish() {
    if (fireworks) Instantiate(fireworks, transform().position(), glm::quat(1, 0, 0, 0));
    if (SoundManager::instance) SoundManager::instance->PlaySound_GetKey();
    gameObject()->SetActive(false);
}
