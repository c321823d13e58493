#pragma once
// Seconds a pattern grants in a time-attack level.
#include "platform/core/Component.h"

class Timer_TimeAttack : public Component {
public:
    float timer = 0;
};
