/*
 * Maps the tag of a hit object to a rule and computes the cells where a slide can end. Find only
 * returns the rule; its target field tells the caller which position helper fits, and Crate has no
 * helper because the planner decides it. The helpers are pure functions that take their height
 * from the character, never from the hit.
 */
#include "runner/TileTagTable.h"

#include <array>

namespace {
using T = TileTarget;
using Y = TypeTile;
constexpr std::array<TileTagRule, 21> kRules = {{
    {"CubeArrow", T::HitCell, Y::arrow, false},
    {"CubeStop", T::HitCell, Y::stop, true},
    {"CubeCorner", T::HitCell, Y::corner, false},
    {"Teleport", T::HitCell, Y::teleport, false},
    {"CubeHole", T::HitCell, Y::holeNoPuck, false},
    {"SlopeUp", T::HitCell, Y::slopeUp, true},
    {"SlopeDown", T::HitCell, Y::slopeDown, true},
    {"Wall", T::OneShort, Y::nothing, true},
    {"Rambarde", T::OneShort, Y::nothing, true},  // a railing stops a slide as a wall does
    {"BridgeSplineEntrance", T::HitCell, Y::bridgeTileEntrance, true},
    {"BridgeSplineExit", T::HitCell, Y::bridgeTileExit, true},
    {"EndEntranceBlock", T::HitCell, Y::endEntrance, false},
    {"CubeHoleVictory", T::OneShort, Y::cubeHolePerfect, false},
    {"Void", T::VoidCell, Y::cubeVoid, false},
    {"CubeCannon", T::HitCell, Y::cannon, false},
    {"CubeBuyPuck", T::HitCell, Y::buyPuck, false},
    {"CubeMultiplier", T::HitCell, Y::cubeMultiplier, false},
    {"WallBlock", T::OneShort, Y::wallBlock, true},
    {"LeftStack", T::HitCell, Y::leftStack, false},
    {"DestructibleWall", T::Crate, Y::wallDestructible, true},
    {"DestructibleSlidingWall", T::Crate, Y::wallDestructibleSliding, true},
}};
}  // namespace

// Compares whole tags, case included. The pointer leads into the constant table, so it stays valid
// and must not be freed.
const TileTagRule* TileTagTable::Find(std::string_view tag) {
    for (const TileTagRule& r : kRules)
        if (r.tag == tag) return &r;
    return nullptr;
}

glm::vec3 TileTagTable::HitCell(const glm::vec3& character, const glm::vec3& hit) {
    return {hit.x, character.y, hit.z};
}

// North is +Z and East is +X, so the step back is the opposite: heading North into z = 5 ends at z
// = 4. Zero has no way back and keeps the cell.
glm::vec3 TileTagTable::OneShort(Direction d, const glm::vec3& p, float characterY) {
    glm::vec3 out{p.x, characterY, p.z};
    switch (d) {
        case Direction::North: out.z -= 1; break;
        case Direction::South: out.z += 1; break;
        case Direction::West: out.x += 1; break;
        case Direction::East: out.x -= 1; break;
        case Direction::Zero: break;
    }
    return out;
}

// Takes only the coordinate along the travel from the hit, so an off-centre hit can't shift the
// character sideways: from x = 2 heading North, a hit at (2.3, 6) in X and Z ends at (2, 6).
glm::vec3 TileTagTable::VoidCell(Direction d, const glm::vec3& character, const glm::vec3& hit) {
    if (d == Direction::North || d == Direction::South) return {character.x, character.y, hit.z};
    return {hit.x, character.y, character.z};
}
