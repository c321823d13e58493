#pragma once
// Obstacle_RandomPos: at its first frame an obstacle may vanish (more often in early levels), or
// shift 1.5 sideways and up to 1 up at random, unless it is kept in the centre.
#include "platform/core/Component.h"

class Obstacle_RandomPos : public Component {
public:
    float chanceToDisable = 0;
    int currentLevel = 0;
    bool keepInCenter = false;

    void Start() override;
    void SetKeepInCenter(bool on) { keepInCenter = on; }
    static float ChanceToDisable(int level);
};
