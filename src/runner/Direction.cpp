/*
 * Converts a Direction to world, screen, yaw and text form, and an integer back to a Direction.
 * ScreenVector builds on ToVector, so the two cannot disagree.
 */
#include "runner/Direction.h"

namespace direction {

glm::vec3 ToVector(Direction d) {
    switch (d) {
        case Direction::North: return {0, 0, 1};
        case Direction::South: return {0, 0, -1};
        case Direction::West: return {-1, 0, 0};
        case Direction::East: return {1, 0, 0};
        case Direction::Zero: break;
    }
    return {0, 0, 0};
}

glm::vec2 ScreenVector(Direction d) {
    const glm::vec3 v = ToVector(d);
    // World z becomes screen y, so South (0, 0, -1) gives (0, -1).
    return {v.x, v.z};
}

float Yaw(Direction d) {
    switch (d) {
        case Direction::South: return 180;
        case Direction::East: return 90;
        case Direction::West: return 270;
        // Zero shares 0 with North, so a yaw cannot tell them apart.
        default: return 0;
    }
}

std::string_view Name(Direction d) {
    switch (d) {
        case Direction::North: return "North";
        case Direction::South: return "South";
        case Direction::West: return "West";
        case Direction::East: return "East";
        case Direction::Zero: break;
    }
    return "Zero";
}

// The range is tested before the cast: 3 gives East, -1 or 7 gives Zero.
Direction FromInt(int v) { return v >= 0 && v <= 3 ? static_cast<Direction>(v) : Direction::Zero; }

}  // namespace direction
