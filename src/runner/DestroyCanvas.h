#pragma once
// Destroys its object (a short-lived canvas) 2 s after its first frame.
#include "platform/core/Component.h"

class DestroyCanvas : public Component {
public:
    static constexpr float kDelay = 2;

    void Start() override;
};
