#pragma once
// On pieces that climb: the following path starts this much higher.
#include "platform/core/Component.h"

class Stairs : public Component {
public:
    float stairsHeight = 0;
};
