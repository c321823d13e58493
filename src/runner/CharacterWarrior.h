#pragma once
// The character's shooter in a boss fight: once its target search has started it aims at the
// nearest "ShootPosition" in range and fires homing projectiles while the stack holds at least two
// pucks. It stops for the rest of the scene when the boss is killed.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

#include "runner/Boss.h"
#include "platform/core/Links.h"
class HealthBar;
class Player;

class CharacterWarrior : public Component {
public:
    float healthPoints = 100;
    float currentHealthPoints = 100;
    float range = 20;
    float damage = 1;
    float shootRate = 8;
    Template particleDeath;
    std::string bossOrChestTag = "ShootPosition";
    Ref<SceneObject> target;
    float fireCountDown = 0;
    Template projectile;
    Template hook;  // a NodeHook thrown at the target with each shot
    Ref<SceneObject> fireOrigine;
    Ref<HealthBar> healthBar;
    float turnSpeed = 20;
    bool shouldStopFireBecauseIAmDead = false;
    Ref<Boss> boss;
    static inline Event<> OnShoot;
    Ref<Player> player;
    bool isBossalreadyKilled = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void EnemyStartLookingForTarget();
    void StopShooting();
    void SetBoss(Boss* b) { boss = b; }
    void TakeDamage(float d);

private:
    void UpdateTarget();
    void Shoot();
    void BossKilled();
    Routine Drown();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Optional("target", target, "state of the play, set while it runs");
        l.Required("fireOrigine", fireOrigine);
        l.Required("healthBar", healthBar);
        l.Optional("boss", boss, "handed over when a boss fight starts; a level without a boss has none");
        l.Required("player", player);
    }
};
