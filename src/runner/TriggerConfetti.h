#pragma once
// A trigger that fires two confetti effects, its sound and a medium haptic pulse at every entry
// of the character.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TriggerConfetti : public Component {
public:
    Ref<SceneObject> confetti1, confetti2;

    void OnTriggerEnter(Collider* other) override;
};
