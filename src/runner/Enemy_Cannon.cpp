/*
 * Keeps two rhythms apart: a repeating check every half second decides whether the character is
 * near, and the shared tick fires only if the latest check said so. The tick is heard while the
 * component is enabled.
 */
#include "runner/Enemy_Cannon.h"

#include <glm/glm.hpp>

#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "runner/CannonTick.h"
#include "runner/LevelClock.h"

void Enemy_Cannon::OnEnable() {
    CannonTick::OnTick.Add([this] { ShootFromCanon(); }, this);
}

void Enemy_Cannon::OnDisable() {
    CannonTick::OnTick.RemoveOwner(this);
}

// Start registers this listener only once, so it is dropped at destruction and not in OnDisable,
// where a later enable would not bring it back.
void Enemy_Cannon::OnDestroy() { LevelClock::OnRelease.RemoveOwner(this); }

void Enemy_Cannon::Start() {
    player = World::Get().FindWithTag("Player");
    // The range checks count from the level clock's start, so that they fall as they were planned.
    if (LevelClock::held())
        LevelClock::OnRelease.Add([this] { InvokeRepeating("CheckRange", 0, 0.5f, [this] { CheckRange(); }); }, this);
    else
        InvokeRepeating("CheckRange", 0, 0.5f, [this] { CheckRange(); });
}

void Enemy_Cannon::CheckRange() {
    // No player counts as out of range. The answer can be up to half a second old when a tick
    // arrives.
    isShooting = player && glm::distance(transform().position(), player->transform.position()) < distanceFromPlayerToStartFiring;
}

void Enemy_Cannon::ShootFromCanon() {
    Log::Info("shootRate == ", shootRate);
    if (!isShooting) return;
    const Transform& from = fireOrigin ? fireOrigin->transform : transform();
    if (rocket) Instantiate(rocket, from.position(), from.rotation());
    if (SoundManager::instance) SoundManager::instance->PlaySound_CannonShoot();
    const Transform& fx = particleShootOrigin ? particleShootOrigin->transform : transform();
    if (particle_CannonShoot) Instantiate(particle_CannonShoot, fx.position(), fx.rotation());
}
