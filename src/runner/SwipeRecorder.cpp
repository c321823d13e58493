/*
 * Keeps one swipe at a time and drops it after maxTimeRecordSwipe; a new swipe restarts the clock.
 */
#include "runner/SwipeRecorder.h"

#include "platform/core/Time.h"

void SwipeRecorder::AddDirectionToRecordSwipe(Direction d) {
    swipeRecorded = d;
    elapsed = 0;
}

void SwipeRecorder::Update() {
    // keepHeld pauses the clock without resetting it.
    if (swipeRecorded == Direction::Zero || keepHeld) return;
    elapsed += Time::deltaTime;
    if (elapsed >= maxTimeRecordSwipe) {
        swipeRecorded = Direction::Zero;
        elapsed = 0;
    }
}
