#pragma once
// Hole tile: a puck fills it; on the final line it carries its room's multiplier.
#include "platform/core/Component.h"

class CubeHole : public Component {
public:
    float multiplicateur = 1;
};
