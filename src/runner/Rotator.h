#pragma once
// Turns its object in its own space each frame: `speed` degrees per second about each axis whose
// Forward flag is set, then back by the same amount for each Reverse flag, in the order X, Y, Z.
#include "platform/core/Component.h"

class Rotator : public Component {
public:
    float speed = 0;
    bool ForwardX = false, ForwardY = false, ForwardZ = false;
    bool ReverseX = false, ReverseY = false, ReverseZ = false;

    void Update() override;
};
