/*
 * Runs the character's side of a boss fight: finding a target, firing at a steady rate, taking
 * damage and sinking on death. EnemyStartLookingForTarget has to be called first, as its repeating
 * search fills the target that Update needs before it fires. The boss's death and the character's
 * own each cancel the search and block fire through a separate flag.
 */
#include "runner/CharacterWarrior.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/Boss.h"
#include "runner/NodeHook.h"
#include "runner/HealthBar.h"
#include "runner/Player.h"
#include "runner/Projectile.h"
#include "runner/TargetPoint.h"

void CharacterWarrior::OnEnable() {
    Boss::OnBossKilled.Add([this] { BossKilled(); }, this);
}

void CharacterWarrior::OnDisable() { Boss::OnBossKilled.RemoveOwner(this); }

void CharacterWarrior::Start() {
    // These assignments overwrite whatever the fields held before Start, so changing the header
    // defaults has no lasting effect.
    healthPoints = currentHealthPoints = 100;
    damage = 1;
    shootRate = 8;
    range = 20;
    if (healthBar) healthBar->gameObject()->SetActive(false);
    player = GetComponent<Player>();
}

void CharacterWarrior::EnemyStartLookingForTarget() {
    UpdateTarget();
    InvokeRepeating("UpdateTarget", 0.01f, 0.01f, [this] { UpdateTarget(); });
}

void CharacterWarrior::StopShooting() {
    CancelInvoke("UpdateTarget");
    target = nullptr;
}

void CharacterWarrior::UpdateTarget() {
    // A held target is kept even if another comes nearer; the search resumes once it becomes
    // empty.
    if (target || isBossalreadyKilled) return;
    target = TargetPoint::AimOf(FindNearestTagged(bossOrChestTag, transform().position(), range));
}

void CharacterWarrior::Update() {
    if (!target || isBossalreadyKilled || shouldStopFireBecauseIAmDead) return;
    if (fireCountDown <= 0 && player && player->CanIShoot()) {
        Shoot();
        OnShoot.Raise();
        // A rate of 8 gives 0.125 s between shots. A rate of zero or below sets an infinite wait,
        // which the subtraction below can't reduce, so only one shot is fired.
        fireCountDown = shootRate > 0 ? 1.0f / shootRate : std::numeric_limits<float>::infinity();
    }
    // Runs only while there is a target, and keeps falling below zero while CanIShoot refuses, so
    // the next permitted shot leaves at once.
    fireCountDown -= Time::deltaTime;
}

// Reads target without checking it, relying on Update having done so.
void CharacterWarrior::Shoot() {
    if (!projectile) return;
    const glm::vec3 from = fireOrigine ? fireOrigine->transform.position() : transform().position();
    SceneObject* shot = Instantiate(projectile, from, glm::quat(1, 0, 0, 0));
    if (!shot) return;
    shot->transform.LookAt(target->transform.position());
    if (auto* p = shot->GetComponent<Projectile>()) {
        p->target = target;
        p->projectileDamages = damage;
    }
    if (hook)
        if (SceneObject* h = Instantiate(hook, from, glm::quat(1, 0, 0, 0)))
            if (auto* node = h->GetComponent<NodeHook>()) node->Gogogo(target->transform.position(), from);
}

void CharacterWarrior::BossKilled() {
    Log::Info("BOSS OR CHEST KILLED!");
    CancelInvoke("UpdateTarget");
    isBossalreadyKilled = true;
    target = nullptr;
}

void CharacterWarrior::TakeDamage(float d) {
    currentHealthPoints -= d;
    if (healthBar) {
        healthBar->gameObject()->SetActive(true);
        // The bar takes a fraction: a hit of 25 on 100 points passes 0.75.
        healthBar->UpdateHealthBar(currentHealthPoints / healthPoints);
    }
    // The flag lets the death steps below run once; further hits would otherwise start a second
    // Drown.
    if (currentHealthPoints > 0 || shouldStopFireBecauseIAmDead) return;
    if (boss) boss->target = nullptr;
    if (healthBar) healthBar->gameObject()->SetActive(false);
    if (particleDeath) Instantiate(particleDeath, transform().position(), glm::quat(1, 0, 0, 0));
    shouldStopFireBecauseIAmDead = true;
    CancelInvoke("UpdateTarget");
    StartRoutine(Drown());
}

Routine CharacterWarrior::Drown() {
    co_await WaitForSeconds(0.3);
    const glm::vec3 end = transform().position() - glm::vec3(0, 2, 0);
    // Collider off and body kinematic, so physics neither blocks the sinking nor moves the body
    // against it.
    if (auto* c = GetComponent<Collider>()) c->SetEnabled(false);
    if (auto* rb = GetComponent<Rigidbody>()) rb->isKinematic = true;
    // Fixed once before the loop. At 1/60 the 2 units take about 120 frames, roughly 2 s, but a
    // later change in frame rate alters the speed.
    const float step = Time::deltaTime > 0 ? Time::deltaTime : 1.0f / 60.0f;
    while (glm::distance(transform().position(), end) > 0.01f) {
        transform().SetPosition(Vec::MoveTowards(transform().position(), end, step));
        co_await NextFrame();
    }
    Destroy(gameObject());
}
