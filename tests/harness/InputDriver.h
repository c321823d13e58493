#pragma once
// Feeds raw input the way the front end does; it takes effect at the next frame's input step.
#include <glm/glm.hpp>

#include "platform/input/Key.h"
#include "runner/Direction.h"

namespace InputDriver {

// Pointer down, moved by the direction times distance, released.
void Swipe(SwipeDirection d, float distance = 300, glm::vec2 from = {540, 960});
// The swipe a player makes to move the character that way on the grid (North is up the screen).
void Swipe(Direction d);
void Drag(const glm::vec2& from, const glm::vec2& to);
void Tap(const glm::vec2& p);
// Down and up again: GetKeyDown and GetKeyUp hold for the next frame.
void PressKey(Key k);
void KeyDown(Key k);
void KeyUp(Key k);

}  // namespace InputDriver
