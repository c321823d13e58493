/*
 * Turns gestures and key presses into calls on Input. Both Swipe forms end in Drag, the grid one
 * by way of the screen one.
 */
#include "harness/InputDriver.h"

#include "platform/input/Input.h"

namespace InputDriver {

void Swipe(SwipeDirection d, float distance, glm::vec2 from) {
    glm::vec2 dir(0);
    switch (d) {
        case SwipeDirection::Up: dir = {0, 1}; break;
        case SwipeDirection::Down: dir = {0, -1}; break;
        case SwipeDirection::Left: dir = {-1, 0}; break;
        case SwipeDirection::Right: dir = {1, 0}; break;
        // The direction stays zero, so the drag ends where it began.
        case SwipeDirection::None: break;
    }
    // With the defaults, Up runs from (540, 960) to (540, 1260), as y grows up the screen.
    Drag(from, from + dir * distance);
}

void Swipe(Direction d) {
    // Any direction other than North, South or West becomes Right, so Direction::Zero must be
    // handled before the call, as LevelPlayRun::Play does.
    Swipe(d == Direction::North   ? SwipeDirection::Up
          : d == Direction::South ? SwipeDirection::Down
          : d == Direction::West  ? SwipeDirection::Left
                                  : SwipeDirection::Right);
}

void Drag(const glm::vec2& from, const glm::vec2& to) {
    Input::FeedDrag(from, to);
}

void Tap(const glm::vec2& p) {
    Input::FeedPointer(p, true);
    Input::FeedPointer(p, false);
}

void PressKey(Key k) {
    Input::FeedKey(k, true);
    Input::FeedKey(k, false);
}
void KeyDown(Key k) { Input::FeedKey(k, true); }
void KeyUp(Key k) { Input::FeedKey(k, false); }

}  // namespace InputDriver
