#pragma once
// A zoo-map zone by the waiting animals: tells the hint display when the character enters or leaves.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class Trigger_ShowHint_Animals : public Component {
public:
    static inline Event<> OnAnimalTriggerEnter, OnAnimalTriggerExit;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};
