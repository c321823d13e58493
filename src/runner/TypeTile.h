#pragma once
// What a slide ends on: the planner stores it, the reaction dispatcher switches on it.
#include <string_view>

enum class TypeTile : int {
    arrow = 0,
    stop = 1,
    corner = 2,
    teleport = 3,
    holeNoPuck = 4,
    splineBridgeEntrance = 5,
    splineBridgeExit = 6,
    slopeUp = 7,
    slopeDown = 8,
    lastHole = 9,
    nothing = 10,
    bridgeTileEntrance = 11,
    bridgeTileExit = 12,
    endEntrance = 13,
    cubeHolePerfect = 14,
    cubeVoid = 15,
    cannon = 16,
    buyPuck = 17,
    puckEater = 18,
    cubeMultiplier = 19,
    wallBlock = 20,
    wallDestructible = 21,
    wallDestructibleSliding = 22,
    leftStack = 23,
};

std::string_view TypeTileName(TypeTile t);
