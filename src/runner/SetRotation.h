#pragma once
// Holds its object at a fixed world rotation, whatever its parents do.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

class SetRotation : public Component {
public:
    glm::vec3 rotation{0};  // Euler angles in degrees

    void Update() override;
};
