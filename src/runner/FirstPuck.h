#pragma once
// FirstPuck: shows the selected puck model on the start piece (not in a bonus level).
#include "platform/core/Component.h"

class FirstPuck : public Component {
public:
    float scaleFactor = 1;
    void Start() override { SetFirstPuck(); }
    void SetFirstPuck();
};
