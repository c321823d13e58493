#pragma once
// A trigger that enables a collider when the character enters it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Reactivateur : public Component {
public:
    Ref<Collider> colliderToReactivate;

    void OnTriggerEnter(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("colliderToReactivate", colliderToReactivate);
    }
};
