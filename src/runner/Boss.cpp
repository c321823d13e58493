/*
 * Drives the boss through two independent activities. A timed routine started in Start throws
 * bombs and dives between spots, while Update turns toward a target and shoots once
 * EnemyStartLookingForTarget has begun the search. Stats are computed once from the saved level,
 * and TakeDamage ends it all: it records the kill, stops the search and starts the sinking that
 * destroys the object.
 */
#include "runner/Boss.h"

#include <cmath>
#include <limits>
#include <memory>

#include "flow/VersionConstants.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vec.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/system/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "runner/BossData.h"
#include "runner/CharacterWarrior.h"
#include "runner/EndOfRun.h"
#include "runner/HealthBar.h"
#include "runner/Player.h"
#include "runner/Projectile.h"
#include "runner/PuckPlacerMini.h"
#include "runner/TargetPoint.h"

namespace {
const glm::vec3 kUp(0, 1, 0);
float RoundEven(float v) { return std::nearbyint(v); }
}  // namespace

// Levels up to 11 keep the base stats and each level above adds 9 percent, compounded. Level 12 is
// one step: health 109, damage 21.8 rounded to 22, shoot rate 1.09, and with a draw of 2 the
// reward is 10.9 * 2 = 21.8, so 22 coins. The reward is capped at 150 however high the level.
Boss::Stats Boss::Grown(int levelBoss, float rewardDraw) {
    Stats s{100, 20, 1, 10};
    const int steps = std::min(std::max(levelBoss - 11, 0), kMaxGrowthSteps);
    for (int i = 0; i < steps; ++i) {
        s.healthPoints *= 1.09f;
        s.damage *= 1.09f;
        s.shootRate *= 1.09f;
        s.rewardCoins *= 1.09f;
    }
    s.rewardCoins = Scalar::Clamp(s.rewardCoins * rewardDraw, 5, 150);
    s.healthPoints = RoundEven(s.healthPoints);
    s.damage = RoundEven(s.damage);
    s.rewardCoins = RoundEven(s.rewardCoins);
    // Rounded to thousandths, not to a whole number, because the rate grows from 1 in small steps
    // that whole rounding would swallow.
    s.shootRate = static_cast<float>(std::nearbyint(static_cast<double>(s.shootRate) * 1000.0) / 1000.0);
    return s;
}

void Boss::Start() {
    // These assignments replace values set in the scene. UpgradeStats then overwrites health,
    // damage and shoot rate, while range and turn speed stay as written here.
    healthPoints = 100;
    range = 5.4f;
    turnSpeed = 20;
    damage = 20;
    shootRate = 1;
    if (animator) animator->Play("Combat_Idle");
    UpgradeStats();
    if (!positionsToShoot.empty() && positionsToShoot[0]) transform().SetPosition(positionsToShoot[0]->transform.position());
    bombPosIndex = 0;
    // The loop waits a second before its first bomb, so `player` is already looked up when
    // ThrowBomb copies it.
    StartRoutine(AttackLoop());
    player = FindObjectOfType<Player>();
}

void Boss::UpgradeStats() {
    const int level = BossData::instance ? BossData::instance->levelBoss : 1;
    const Stats s = Grown(level, Random::Range(1.5f, 2.5f));
    healthPoints = s.healthPoints;
    damage = s.damage;
    shootRate = s.shootRate;
    rewardCoins = s.rewardCoins;
    Log::Info("BOSS UPGRADES - Lv= ", level, " - Health=", healthPoints, " DAMAGE=", damage, " SHOOT RATE=", shootRate,
              " - REWARD COINS=", rewardCoins);
    // Current health must follow the grown maximum, since TakeDamage divides one by the other for
    // the health bar.
    currentHealthPoints = healthPoints;
    if (levelBossUI) {
        const bool chinese = VersionConstants::instance && VersionConstants::instance->chineseVersion;
        levelBossUI->text = (chinese ? "等级" : "Lv.") + std::to_string(level);
    }
}

Routine Boss::AttackLoop() {
    while (!bossIsKilled) {
        Log::Info("START MOVING");
        co_await WaitForSeconds(1);
        // Started without being awaited, so the 10 seconds below run alongside the throws. The
        // second bomb leaves 1 second in and needs 5 to land, which puts both on the ground before
        // the dive.
        StartRoutine(ThrowBombs(2, 1));
        co_await WaitForSeconds(10);
        Dive();
        co_await WaitForSeconds(3);
    }
}

// Sinks, travels under the surface and rises at a random spot, which may be the present one. The
// three legs take 1 second each, matching the 3 second wait in AttackLoop. For a spot at height 0
// the middle leg is level, from -20 to -20.
void Boss::Dive() {
    if (positionsToShoot.empty()) return;
    SceneObject* spot = positionsToShoot[static_cast<size_t>(Random::Range(0, static_cast<int>(positionsToShoot.size())))].get();
    if (!spot) return;
    const glm::vec3 to = spot->transform.position();
    Sequence::Create()
        .Append(Tween::MoveY(transform(), -20, 1).SetEase(Ease::Linear))
        .Append(Tween::Move(transform(), to - 20.0f * kUp, 1).SetEase(Ease::Linear))
        .Append(Tween::Move(transform(), to, 1).SetEase(Ease::Linear))
        .AppendCallback([] { Log::Info("End Sequence"); })
        .SetTarget(gameObject());
}

Routine Boss::ThrowBombs(int count, float interval) {
    for (int i = 0; i < count; ++i) {
        ThrowBomb();
        co_await WaitForSeconds(interval);
    }
}

void Boss::ThrowBomb() {
    if (positionsToBomb.empty() || !bombe) return;
    SceneObject* bomb = Instantiate(bombe, transform().position(), glm::quat(1, 0, 0, 0));
    Ref<SceneObject> spot = positionsToBomb[static_cast<size_t>(bombPosIndex)];
    // Spots are used in turn, unlike the random choice in Dive: with three of them the order is 0,
    // 1, 2, 0. The modulo needs the non-empty list checked above.
    bombPosIndex = (bombPosIndex + 1) % static_cast<int>(positionsToBomb.size());
    if (!bomb || !spot) return;
    const glm::vec3 land = spot->transform.position();
    // The landing callback runs 5 seconds after the throw, when the bomb, spot or player may be
    // gone, so it holds references that it tests again instead of raw pointers.
    Ref<SceneObject> bombRef = bomb;
    Ref<Player> victim = player;
    const int mask = playerMask;
    Sequence::Create()
        .Append(Tween::Move(bomb->transform, transform().position() + 15.0f * kUp, 1).SetEase(Ease::Linear))
        .Append(Tween::Move(bomb->transform, land + 15.0f * kUp, 2).SetEase(Ease::Linear))
        .AppendInterval(1)
        .Append(Tween::Move(bomb->transform, land, 1).SetEase(Ease::Linear))
        .AppendCallback([spot, bombRef, victim, mask, land] {
            if (SceneObject* s = spot.get()) {
                if (auto* placer = s->GetComponent<PuckPlacerMini>()) placer->SpawnPucksBoss();
                // The blast tests a radius of 2 around the landing point as it was at the throw.
                // Pucks are laid whether or not something is hit.
                if (!Physics::OverlapSphere(land, 2, mask).empty()) {
                    Tween::Kill(s->transform);
                    if (Player* p = victim.get()) {
                        if (auto* end = p->GetComponent<EndOfRun>()) end->Explose();
                    }
                }
            }
            if (SceneObject* b = bombRef.get()) b->SetActive(false);
        })
        .SetTarget(bomb);
}

void Boss::EnemyStartLookingForTarget() {
    UpdateTarget();
    // The name is the key that CancelInvoke uses in TakeDamage, so the two strings must match.
    InvokeRepeating("UpdateTarget", 0.01f, 0.01f, [this] { UpdateTarget(); });
}

void Boss::UpdateTarget() {
    // A target is kept until it is gone or cleared; `range` counts only when a new one is sought.
    if (target) return;
    SceneObject* nearest = FindNearestTagged(charactersTag, transform().position(), range);
    if (!nearest) return;
    target = TargetPoint::AimOf(nearest);
    if (auto* warrior = nearest->GetComponent<CharacterWarrior>()) warrior->boss = this;
    OnFightStart.Raise();
}

void Boss::Update() {
    SceneObject* aim = target.get();
    if (!aim) return;
    const glm::vec3 to = aim->transform.position() - transform().position();
    const glm::quat look = Rotation::LookRotation(to);
    // The blend share depends on frame time: at 60 frames per second, 20 / 60 moves a third of the
    // remaining way.
    const glm::quat blended = Rotation::Nlerp(transform().rotation(), look, Time::deltaTime * turnSpeed);
    transform().SetRotation(blended);
    // Keeps only the yaw, so the boss stays upright when its target is higher or lower.
    transform().SetEulerAngles(glm::vec3(0, transform().eulerAngles().y, 0));
    if (fireCountDown <= 0) {
        Shoot();
        // The rate is in shots per second, so 2 gives a shot every 0.5 seconds. A zero rate yields
        // an endless wait instead of a division by zero. The countdown starts at 0, so the first
        // shot comes as soon as there is a target.
        fireCountDown = shootRate > 0 ? 1.0f / shootRate : std::numeric_limits<float>::infinity();
    }
    fireCountDown -= Time::deltaTime;
}

// Must be called with a live target, which it dereferences; Update checks that first.
void Boss::Shoot() {
    if (!projectile) return;
    const glm::vec3 from = fireOrigine ? fireOrigine->transform.position() : transform().position();
    SceneObject* shot = Instantiate(projectile, from, glm::quat(1, 0, 0, 0));
    if (!shot) return;
    shot->transform.LookAt(target->transform.position());
    if (animator) animator->Play("Combat_Shoot");
    if (auto* p = shot->GetComponent<Projectile>()) {
        p->target = target;
        p->projectileDamages = damage;
    }
}

void Boss::TakeDamage(float d) {
    currentHealthPoints -= d;
    if (healthBar) healthBar->UpdateHealthBar(currentHealthPoints / healthPoints);
    if (currentHealthPoints > 0) return;
    Log::Info("BOSS IS DEAD");
    // Several hits can arrive after health runs out; without this guard each would raise the saved
    // level again.
    if (bossIsKilled) return;
    bossIsKilled = true;
    if (BossData::instance) {
        BossData::instance->levelBoss = BossData::NextLevel(BossData::instance->levelBoss);
        BossData::instance->SaveData();
    }
    StartRoutine(Drown());
    for (SceneObject* o : World::Get().FindGameObjectsWithTag("Projectile"))
        if (auto* p = o->GetComponent<Projectile>()) p->StopProjectile();
    gameObject()->tag = "DeadBoss";
    if (healthBar) healthBar->gameObject()->SetActive(false);
    Tween::ShakeScale(transform(), 0.4f, glm::vec3(1), 10, 90, true);
    OnBossKilled.Raise();
    // Both steps are needed: clearing the target alone would let the next repeat find one again.
    // With no target, Update neither turns nor shoots.
    CancelInvoke("UpdateTarget");
    target = nullptr;
}

Routine Boss::Drown() {
    // Lets the 0.4 second shake started in TakeDamage finish before the sinking begins.
    co_await WaitForSeconds(0.5);
    const glm::vec3 here = transform().position();
    if (particleCoins) Instantiate(particleCoins, here + kUp, glm::quat(1, 0, 0, 0));
    if (particlePoofBoss) {
        SceneObject* poof = Instantiate(particlePoofBoss, here, glm::quat(1, 0, 0, 0));
        auto* ps = poof ? poof->GetComponent<ParticleSystem>() : nullptr;
        // The poof gets its own material made from the lifebelt's, so it matches this boss's look.
        if (ps && meshRendererLifebelt) ps->material = std::make_shared<Material>(meshRendererLifebelt->material());
    }
    if (animator) animator->Play("Shake");
    if (auto* c = GetComponent<Collider>()) c->SetEnabled(false);
    const glm::vec3 end = here - 3.0f * kUp;
    // The step of the frame the sinking began; a paused frame would never sink.
    const float step = Time::deltaTime > 0 ? Time::deltaTime : 1.0f / 60.0f;
    while (glm::distance(transform().position(), end) > 0.01f) {
        // The step is fixed per frame: at 1/60 the 3 units take about 180 frames.
        transform().SetPosition(Vec::MoveTowards(transform().position(), end, step));
        co_await NextFrame();
    }
    Destroy(gameObject());
}
