/*
 * Holds the range state shared by the check and the shot, and the objects that a shot creates. The
 * pace comes from CannonTick, not from this class.
 */
#pragma once
// Enemy_Cannon: fires a rocket on every CannonTick while the character is within range.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class Enemy_Cannon : public Component {
public:
    bool isShooting = false;
    Ref<SceneObject> player;  // the object tagged "Player"
    // Compared strictly: at exactly 20 units the cannon holds its fire.
    float distanceFromPlayerToStartFiring = 20;
    float shootRate = 1;
    // Gives the rocket its position and rotation; if unset, the cannon's own transform serves.
    Ref<SceneObject> fireOrigin;
    Ref<SceneObject> particleShootOrigin;
    Template rocket;
    Template particle_CannonShoot;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void ShootFromCanon();

private:
    void CheckRange();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("player", player);
        l.Required("fireOrigin", fireOrigin);
        l.Required("particleShootOrigin", particleShootOrigin);
    }
};
