#pragma once
// Marks the multiplier gauge's object, so the reward of the multiplied coins can hide the gauge.
#include "platform/core/Component.h"

class SliderMultiplier : public Component {};
