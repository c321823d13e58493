#pragma once
// Arrow tile: sends the character on in `direction` (its reaction comes with the runner).
#include "platform/core/Component.h"
#include "runner/Direction.h"

class Arrow : public Component {
public:
    Direction direction = Direction::North;
};
