#pragma once
// One icon of a reward burst: waits a moment, then moves straight to its counter by a fixed step
// per frame and hides itself on arrival. A UI icon moves its anchored position (the target is then
// in its parent's rectangle, from the bottom-left corner); any other icon moves its world position.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

class CoinImage : public Component {
public:
    bool gogogo = false;
    glm::vec3 positionCoinFinal{0};
    float speed = 0;

    void Start() override;
    void Update() override;

    void SetSpeedAndPositionCoinFinal(float speedSent, float x, float y, float z);

private:
    Routine WaitBeforeMoving();
};
