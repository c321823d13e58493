#pragma once
// An endless turn about the local Z axis: one full turn every `_rotateDuration` seconds, started
// and stopped by hand or, with `_autoStart`, while the component is enabled.
#include "platform/core/Component.h"

class RotateAnimator : public Component {
public:
    float _rotateDuration = 1;
    bool _autoStart = false;

    void OnEnable() override;
    void OnDisable() override;
    void StartAnimate();
    void StopAnimate();
};
