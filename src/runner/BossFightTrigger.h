#pragma once
// The way onto a boss's island: the character entering it hands the boss to the character's
// shooter and starts the boss's and the shooter's target searches, once.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Boss;

class BossFightTrigger : public Component {
public:
    Ref<Boss> boss;
    bool fightStarted = false;

    void OnTriggerEnter(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("boss", boss);
    }
};
