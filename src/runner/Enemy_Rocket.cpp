/*
 * Moves the rocket each frame until it hits the character or its time runs out. At the default
 * speed of 10 and a 3 s timer it covers about 30 units.
 */
#include "runner/Enemy_Rocket.h"

#include "flow/SoundManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "runner/Player.h"

void Enemy_Rocket::Update() {
    transform().SetPosition(transform().position() + transform().forward() * (speed * Time::deltaTime));
    lifetime += Time::deltaTime;
    if (lifetime > destroyTimer) Destroy(gameObject());
}

void Enemy_Rocket::OnTriggerEnter(Collider* other) {
    if (spent_ || !other->gameObject()->CompareTag("Player")) return;
    Player* player = other->gameObject()->GetComponent<Player>();
    if (!player) return;
    // Set before the bump, so a second contact finds it already spent.
    spent_ = true;
    player->BumpEnemy(numberOfPuckWhenBumpEnemy);
    if (explosionEnemy) Instantiate(explosionEnemy, transform().position(), glm::quat(1, 0, 0, 0));
    if (SoundManager::instance) SoundManager::instance->PlaySound_HitBomb();
    Destroy(gameObject());
}
