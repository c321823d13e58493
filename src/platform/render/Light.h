#pragma once
// A light: directional, point or spot, with colour, intensity and shadow strength.
#include "platform/core/Component.h"
#include "platform/render/Color.h"

class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };
    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float shadowStrength = 1;
};
