#pragma once
// Corner tile: turns a slide by 90 degrees; its kind follows from its yaw (reaction with the runner).
#include "platform/core/Component.h"

class CornerCube : public Component {};
