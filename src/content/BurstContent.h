#pragma once
// The fly-to-counter bursts of the screens: icons spawned around a spot that fly into the
// screen's coin, diamond and key counters.
#include <glm/glm.hpp>

class CanvasCoinAnimation;
class SceneObject;

namespace content {

struct BurstTargets {
    SceneObject* coins = nullptr;
    SceneObject* diamonds = nullptr;
    SceneObject* keys = nullptr;
};

// A burst as the canvas's last child, so its icons fly over the canvas's panels; they spawn
// around `from` (canvas units).
CanvasCoinAnimation* BuildRewardBurst(SceneObject* canvas, const BurstTargets& to, glm::vec2 from);

}  // namespace content
