#pragma once
// Destroys its object `delay` seconds after its first frame.
#include "platform/core/Component.h"

class AutoDestroy : public Component {
public:
    float delay = 0;

    void Start() override;
};
