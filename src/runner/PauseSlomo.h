#pragma once
// Debug keys for the time scale: P pauses (or resumes), S slows to a tenth (or resumes).
#include "platform/core/Component.h"

class PauseSlomo : public Component {
public:
    void Update() override;
    // The time scale after each key.
    static float AfterPause(float scale) { return scale > 0.9f ? 0.0f : 1.0f; }
    static float AfterSlowMotion(float scale) { return scale > 0.9f ? 0.1f : 1.0f; }
};
