#pragma once
// Key_InGame: a key placed in a level. A key that is not moving rides on a puck, which carries it
// for the character. A moving key runs away from the character (see HoppingMover) and is taken by
// touching it: one key at once, then it rises, shows its fireworks and goes.
#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "runner/HoppingMover.h"
#include "platform/core/Links.h"

class Key_InGame : public HoppingMover {
public:
    static inline Event<> OnAddOneKeyDuringPlay;

    bool isMovingKey = false;
    Template fireworks;
    Ref<SceneObject> keyMesh;

    void OnTriggerEnter(Collider* other) override;

protected:
    bool MovesAtAll() const override { return isMovingKey; }
    HopStyle Style() const override { return {1.0f, 1.0f}; }
    void SetUpMoving() override;
    void RandomHop(const glm::vec3& to) override;
    void ForwardHop(const glm::vec3& to) override;

private:
    void Hop(const glm::vec3& to);
    void Vanish();
    bool collected_ = false;  // a second touch during the rise must not add a second key
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("keyMesh", keyMesh);
    }
};
