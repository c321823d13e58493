#pragma once
// On a habitat trigger: a second after the character steps in, every animal of the habitat jumps.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class ZooHabitat;

class AnimationAllAnimals : public Component {
public:
    static constexpr float kDelaySeconds = 1.0f;

    Ref<ZooHabitat> zooHabitat;

    void OnTriggerEnter(Collider* other) override;

private:
    Routine JumpAll();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("zooHabitat", zooHabitat);
    }
};
