#pragma once
// LightUp_Ground: the floor colour the builder chose for a room of the final line.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

class LightUp_Ground : public Component {
public:
    glm::vec4 colorToAssign{0, 0, 0, 1};
    void SetColorToAssign(const glm::vec4& c) { colorToAssign = c; }
    // The room's floor renderers take colorToAssign here once render data is attached.
    void LightUpGroundObjects() {}
};
