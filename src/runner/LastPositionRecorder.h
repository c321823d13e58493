#pragma once
// The character's recorded stops; the last one is where a revive puts it back.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

class LastPositionRecorder : public Component {
public:
    std::vector<glm::vec3> positionsPlayer;

    void AddPositionToListPosition(const glm::vec3& p) { positionsPlayer.push_back(p); }
    bool HasPosition() const { return !positionsPlayer.empty(); }
    // The last recorded stop; `fallback` when nothing was recorded yet.
    glm::vec3 ReturnLastPosition(const glm::vec3& fallback = glm::vec3(0)) const {
        return positionsPlayer.empty() ? fallback : positionsPlayer.back();
    }
};
