#pragma once
// A spinner: each frame turns its object in its own space about the axes whose flags are set,
// forward first (X, Y, Z), then in reverse (X, Y, Z).
#include "platform/core/Component.h"

class Rotator : public Component {
public:
    float speed = 0;  // degrees per second
    bool ForwardX = false, ForwardY = false, ForwardZ = false;
    bool ReverseX = false, ReverseY = false, ReverseZ = false;

    void Update() override;
    // One frame's turn of `degrees`.
    void Turn(float degrees);
};
