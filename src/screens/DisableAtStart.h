#pragma once
// Hides its own object 0.1 s after its first frame.
#include "platform/core/Component.h"

class DisableAtStart : public Component {
public:
    void Start() override;

private:
    Routine HideSoon();
};
