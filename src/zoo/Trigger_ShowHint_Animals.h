#pragma once
// A hint spot of the zoo map: tells the hint display when the character steps in or out.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class Trigger_ShowHint_Animals : public Component {
public:
    static inline Event<> OnAnimalTriggerEnter;
    static inline Event<> OnAnimalTriggerExit;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};
