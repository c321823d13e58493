#pragma once
// The dolly on the main camera: its local Z eases toward its start value plus a pattern term (set by
// the zones and a few moments of the run), a special term and a term per stacked puck. Local X and Y
// stay at 0.
#include "platform/core/Component.h"

class CamLocalZMover : public Component {
public:
    float yVelocity = 0;  // smoothing state
    float defaultLocalZ = 0;
    float patternOffsetZ = 0;
    float camOffsetZLocal = 0;  // the special term
    float stackHeight = 0;
    float offsetPerPuck = 0;  // editor
    float camSmoothTime = 0.1f;

    void SetPuckNum(int num) { stackHeight = offsetPerPuck * static_cast<float>(num); }
    void SetPatternOffsetZ(float offset);
    void SetSpecialOffsetZ(float offset);
    RoutineHandle SlowerSmoothValue();

    // The dolly on the main camera's own object.
    static CamLocalZMover* OfMainCamera();

    void Start() override;
    void LateUpdate() override;

private:
    Routine SlowerSmoothing();
};
