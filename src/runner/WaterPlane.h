#pragma once
// A water plane: at its first frame it moves to its set height (0 keeps where it was placed).
#include "platform/core/Component.h"

class WaterPlane : public Component {
public:
    float positionWaterY = 0;
    void Start() override;
};
