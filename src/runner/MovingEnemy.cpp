/*
 * Supplies the two hop motions as tweens and handles contact with the player, which charges pucks,
 * shows the explosion, plays the sound and switches the block off.
 */
#include "runner/MovingEnemy.h"

#include "flow/SoundManager.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "runner/Player.h"

void MovingEnemy::RandomHop(const glm::vec3& to) {
    Tween::Move(transform(), to, moveBw2Tilesduration).SetEase(Ease::Linear);
    if (axis)
        Tween::LocalRotate(axis->transform, {360, 0, 0}, moveBw2Tilesduration, RotateMode::LocalAxisAdd)
            .SetEase(Ease::Linear);
}

void MovingEnemy::ForwardHop(const glm::vec3& to) {
    Tween::Jump(transform(), to, 0.2f, 1, 0.1f).SetEase(Ease::Linear);
}

void MovingEnemy::OnTriggerEnter(Collider* other) {
    // The first touch leaves the block inactive, so another trigger event still delivered after it
    // stops here and charges no pucks.
    if (!gameObject()->activeSelf() || !other->gameObject()->CompareTag("Player")) return;
    if (Player* p = other->gameObject()->GetComponent<Player>()) p->BumpEnemy(numberOfPuckWhenBumpEnemy);
    if (explosionEnemy) Instantiate(explosionEnemy, transform().position(), glm::quat(1, 0, 0, 0));
    if (SoundManager::instance) SoundManager::instance->PlaySound_HitBomb();
    gameObject()->SetActive(false);
}
