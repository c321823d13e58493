#pragma once
// A zoo-map zone by the docks: tells the hint display when the character enters or leaves.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class Trigger_ShowHint_Docks : public Component {
public:
    static inline Event<> OnDockTriggerEnter, OnDockTriggerExit;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};
