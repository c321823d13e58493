#pragma once
// Holds the last swipe made while input was closed, for a short time.
#include "platform/core/Component.h"
#include "runner/Direction.h"

class SwipeRecorder : public Component {
public:
    Direction swipeRecorded = Direction::North;  // Zero: nothing held
    float elapsed = 0;
    float maxTimeRecordSwipe = 0;  // editor
    // While set, a held swipe does not run out: the character stands still while its stack fills
    // or empties and goes on with the swipe once that is done.
    bool keepHeld = false;

    void AddDirectionToRecordSwipe(Direction d);
    Direction DirectionRecorded() const { return swipeRecorded; }
    void Clear() { swipeRecorded = Direction::Zero; }

    void Update() override;
};
