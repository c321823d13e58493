#pragma once
// MovingEnemy: a rolling block. When `isMovingEnemy` it rolls away from the tiles near the
// character (see HoppingMover); moving or not, touching the character costs him pucks once.
#include "platform/core/World.h"
#include "runner/HoppingMover.h"
#include "platform/core/Links.h"

class MovingEnemy : public HoppingMover {
public:
    bool isMovingEnemy = false;
    Template explosionEnemy;
    int numberOfPuckWhenBumpEnemy = 12;
    Ref<SceneObject> axis;  // the rolling mesh
    float moveBw2Tilesduration = 0.45f;

    void OnTriggerEnter(Collider* other) override;

protected:
    bool MovesAtAll() const override { return isMovingEnemy; }
    HopStyle Style() const override { return {0.5f, 0.1f}; }
    void RandomHop(const glm::vec3& to) override;
    void ForwardHop(const glm::vec3& to) override;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("axis", axis);
    }
};
