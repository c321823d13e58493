#pragma once
// A homing shot, fired by the boss and by the character. It hurts only a boss: on arrival it looks
// for one within one unit; missing, it flies on straight and is gone 5 s later. It is gone at once
// when its target is.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class Projectile : public Component {
public:
    Ref<SceneObject> target;
    float speed = 40;
    Template particleHit;
    float projectileDamages = 0;
    int BossMask = 0;
    glm::vec3 direction{0.0f};
    bool shouldContinue = false;

    void Start() override;
    void Update() override;

    void SeekTarget(SceneObject* t) { target = t; }
    void SetprojectileDamages(float d) { projectileDamages = d; }
    void StopProjectile() { target = nullptr; }

private:
    void Arrive();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Optional("target", target, "state of the play, set while it runs");
    }
};
