/*
 * Moves a shot toward its target each frame, following the target as it moves, until one frame's
 * step covers the distance left. It then searches for a boss around it and either deals its damage
 * and is destroyed, or switches to straight flight. Target and damage are set from outside; the
 * target must be set before Start for the straight flight to have a direction.
 */
#include "runner/Projectile.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "runner/Boss.h"

void Projectile::Start() {
    if (!target) return;
    const glm::vec3 to = target->transform.position() - transform().position();
    const float len = glm::length(to);
    direction = len < 0.00001f ? glm::vec3(0.0f) : to / len;
}

void Projectile::Update() {
    SceneObject* aim = target.get();
    if (!aim) {
        Destroy(gameObject());
        return;
    }
    const float step = speed * Time::deltaTime;
    if (shouldContinue) {
        // This heading was fixed in Start, so it can differ from the last homing one.
        transform().Translate(direction * step, true);
        return;
    }
    const glm::vec3 to = aim->transform.position() - transform().position();
    const float dist = glm::length(to);
    // Prevents overshooting, and catches a distance of zero before the division below.
    if (dist <= step) {
        Arrive();
        return;
    }
    transform().Translate(to / dist * step, true);
}

void Projectile::Arrive() {
    Boss* boss = nullptr;
    for (Collider* c : Physics::OverlapSphere(transform().position(), 1, BossMask)) {
        if ((boss = c->gameObject()->GetComponentInParent<Boss>())) break;
    }
    if (!boss) {
        shouldContinue = true;
        Destroy(gameObject(), 5);
        return;
    }
    Log::Info("TOUCH");
    if (particleHit) Instantiate(particleHit, transform().position(), transform().rotation());
    boss->TakeDamage(projectileDamages);
    Destroy(gameObject());
}
