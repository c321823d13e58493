/*
 * Gives the printable name of a TypeTile by using its numeric value as an index.
 */
#include "runner/TypeTile.h"

#include <array>

std::string_view TypeTileName(TypeTile t) {
    // The order must follow the enum values, from arrow at 0 to leftStack at 23; a name out of
    // place would mislabel tiles without any error.
    static constexpr std::array<std::string_view, 24> kNames = {
        "arrow",          "stop",           "corner",           "teleport",
        "holeNoPuck",     "splineBridgeEntrance", "splineBridgeExit", "slopeUp",
        "slopeDown",      "lastHole",       "nothing",          "bridgeTileEntrance",
        "bridgeTileExit", "endEntrance",    "cubeHolePerfect",  "cubeVoid",
        "cannon",         "buyPuck",        "puckEater",        "cubeMultiplier",
        "wallBlock",      "wallDestructible", "wallDestructibleSliding", "leftStack"};
    const int i = static_cast<int>(t);
    // A cast value outside 0 to 23 gives "unknown" instead of reading past the table.
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(i)] : "unknown";
}
