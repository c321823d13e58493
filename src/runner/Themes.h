#pragma once
// One colour theme of a level: the colours of the five shared materials.
#include "platform/render/Color.h"

struct Themes {
    Color ground = Color::black();
    Color walls = Color::black();
    Color arrow = Color::black();
    Color puck = Color::black();
    Color endWalls = Color::black();
};
