#pragma once
// On a habitat trigger: hearts rise while the character stands in a habitat that has animals.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class ParticleSystem;
class ZooHabitat;

class Hearts_Trigger : public Component {
public:
    Ref<ParticleSystem> heartsParticle;
    Ref<ZooHabitat> zooHab;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    bool HabitatShowsAnimals() const;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("heartsParticle", heartsParticle);
        l.Required("zooHab", zooHab);
    }
};
