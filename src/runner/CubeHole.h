#pragma once
// Hole tile: filled once by a puck from the stack on contact; an empty hole stops a slide.
#include "platform/core/Component.h"

class CubeHole : public Component {
public:
    float multiplicateur = 1;  // editor; the final line sets its room's
    bool isAlreadyTrigger = false;
};
