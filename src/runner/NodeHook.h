#pragma once
// NodeHook: a hook thrown at a point: it flies there in 0.3 s and is gone on arrival. The shooter
// throws one at its target with every shot.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

class NodeHook : public Component {
public:
    glm::vec3 origin{0.0f};
    glm::vec3 hitPoint{0.0f};
    static constexpr float kFlight = 0.3f;

    void Gogogo(const glm::vec3& hit, const glm::vec3& from);
};
