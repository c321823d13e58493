#pragma once
// TileBox: the box a tile occupies (centre offset from its object, full size), axis-aligned.
// It is the shape the tile's collider takes; until colliders are attached, the puck placers probe
// these boxes instead of casting rays (see PuckPlacer::Probe).
#include <glm/glm.hpp>

#include "platform/core/Component.h"

class TileBox : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};
