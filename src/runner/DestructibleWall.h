#pragma once
// Crate: a plain crate explodes when hit with a run-up; a sliding crate is pushed to the next wall
// unless a wall stands right behind it.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/World.h"

class Player;

class DestructibleWall : public Component {
public:
    bool readyToDestruct = false;
    Template particleExplosionDestructibleWall;
    float speedSlidingWall = 0;  // editor, units per second
    int layerWall = 512;
    bool stopBeforeCrate = false;  // editor

    bool IsThereAWallBehind(const glm::vec3& dir);
    void DestroyWall(const glm::vec3& directionPlayer);
    Routine GoToDestination(glm::vec3 destination);
};
