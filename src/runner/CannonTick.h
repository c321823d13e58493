#pragma once
// CannonTick: the shared cadence of every cannon of a level. It raises OnTick each time
// `timeBetweenTicks` seconds have gathered; the ticking frame adds no time, so the period is the
// interval plus one frame.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class CannonTick : public Component {
public:
    static inline Event<> OnTick;

    float timeBetweenTicks = 0.5f;
    float time = 0;

    void Start() override;
    void Update() override;
};
