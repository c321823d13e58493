#pragma once
// A trigger that fires two confetti effects, its sound and a medium haptic pulse at every entry
// of the character.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class TriggerConfetti : public Component {
public:
    Ref<SceneObject> confetti1, confetti2;

    void OnTriggerEnter(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("confetti1", confetti1);
        l.Required("confetti2", confetti2);
    }
};
