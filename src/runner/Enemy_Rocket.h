#pragma once
// Enemy_Rocket: flies straight along its forward axis; the character it meets loses pucks.
#include "platform/core/Component.h"
#include "platform/core/World.h"

class Enemy_Rocket : public Component {
public:
    float speed = 10;
    float lifetime = 0;
    float destroyTimer = 3;
    float timeToReachTarget = 1.5f;
    int numberOfPuckWhenBumpEnemy = 15;
    Template explosionEnemy;

    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void Shoot() {}

private:
    bool spent_ = false;  // one hit only, even if two contacts arrive before the destroy lands
};
