#pragma once
// Arrow tile: sends the character on in its own direction, whatever the incoming one.
#include "platform/core/Component.h"
#include "runner/Direction.h"

enum class ArrowDirection : int { north = 0, south = 1, west = 2, east = 3 };

class Arrow : public Component {
public:
    Direction direction = Direction::North;
    bool isMirror = false;
    ArrowDirection arrowDirection = ArrowDirection::north;

    // Reads the tile's yaw: snaps it to a quarter turn and takes the direction of that turn.
    void InitTheArrows();
    // Mirror fix-up once the level stands: a mirrored pattern swaps west and east.
    void ApplyMirror(bool mirrored);

    void Awake() override;
};
