#pragma once
// A trigger that starts the swipe countdown of every bonus puck of the level once, at the
// character's first entry, and then switches itself off.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class PuckBonus;

class StartCountdownCollider : public Component {
public:
    std::vector<Ref<PuckBonus>> connectedPuckBonus;  // under the hierarchy's root, at the first frame

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Optional("connectedPuckBonus", connectedPuckBonus, "under the hierarchy's root, at the first frame");
    }
};
