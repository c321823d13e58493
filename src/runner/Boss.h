#pragma once
// Boss: a large enemy beside a level section. It grows with the saved boss level, throws bombs
// that lay pucks on marked spots and defeat a player standing there, dives to resurface at another
// spot, and once its target search has started turns toward the nearest character and fires
// projectiles. Its health running out drowns it and raises the saved boss level by one.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class Animator;
class MeshRenderer;
class HealthBar;
class Text;
class Player;

class Boss : public Component {
public:
    float healthPoints = 100;
    float currentHealthPoints = 100;
    float range = 5.4f;
    float turnSpeed = 20;
    float damage = 20;
    float shootRate = 1;
    Ref<Animator> animator;
    Ref<MeshRenderer> meshRendererLifebelt;
    std::string charactersTag = "Player";
    Ref<SceneObject> target;
    float fireCountDown = 0;
    Template projectile;
    Template particlePoofBoss, particleCoins;
    Ref<SceneObject> fireOrigine;
    Ref<HealthBar> healthBar;
    static inline Event<> OnFightStart;
    static inline Event<> OnBossKilled;
    Ref<Text> levelBossUI;
    bool bossIsKilled = false;
    float rewardCoins = 0;
    Template bombe;
    std::vector<Ref<SceneObject>> positionsToShoot;
    std::vector<Ref<SceneObject>> positionsToBomb;
    int playerMask = 0;
    int bombPosIndex = 0;
    Ref<Player> player;

    // The stats of a boss of the given level; rewardDraw is the uniform draw in [1.5, 2.5].
    struct Stats {
        float healthPoints, damage, shootRate, rewardCoins;
    };
    static Stats Grown(int levelBoss, float rewardDraw);
    // Growth stops here so that an absurd saved level still gives finite, killable stats.
    static constexpr int kMaxGrowthSteps = 200;

    void Start() override;
    void Update() override;

    void EnemyStartLookingForTarget();
    void TakeDamage(float d);

private:
    void UpgradeStats();
    void UpdateTarget();
    void Shoot();
    void Dive();
    void ThrowBomb();
    Routine AttackLoop();
    Routine ThrowBombs(int count, float interval);
    Routine Drown();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("animator", animator);
        l.Required("meshRendererLifebelt", meshRendererLifebelt);
        l.Optional("target", target, "state of the play, set while it runs");
        l.Required("fireOrigine", fireOrigine);
        l.Required("healthBar", healthBar);
        l.Required("levelBossUI", levelBossUI);
        l.Required("positionsToShoot", positionsToShoot);
        l.Required("positionsToBomb", positionsToBomb);
        l.Required("player", player);
    }
};
