#pragma once
// A fish of the garden's sea: it leaps out of the water every few seconds, through the trigger
// above it that throws a diamond onto the garden (Trigger_EjectDiamonds).
#include "platform/core/Component.h"

class LeapingFish : public Component {
public:
    float height = 1.6f, leapSeconds = 1.0f, restSeconds = 4.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Leaps();
    RoutineHandle leaps_;
};
