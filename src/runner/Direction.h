#pragma once
// The four grid directions of a slide, plus Zero (not moving; in the swipe buffer: nothing held).
#include <string_view>

#include <glm/glm.hpp>

enum class Direction : int { North = 0, South = 1, West = 2, East = 3, Zero = 4 };

namespace direction {

// North (0, 0, 1), South (0, 0, -1), West (-1, 0, 0), East (1, 0, 0), Zero (0, 0, 0).
glm::vec3 ToVector(Direction d);
// Model yaw of a swipe: North 0, South 180, East 90, West 270 (Zero 0).
float Yaw(Direction d);
// The same way on the screen, as a swipe gives it: North (0, 1), East (1, 0), Zero (0, 0).
glm::vec2 ScreenVector(Direction d);
std::string_view Name(Direction d);
// A value read from outside (int) mapped back to a direction; anything unknown is Zero.
Direction FromInt(int v);

}  // namespace direction
