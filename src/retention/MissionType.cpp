/*
 * Turns a mission kind into its text by using the enumeration's value as an index into a table of
 * names.
 */
#include "retention/MissionType.h"

std::string MissionTypeName(MissionType type) {
    // The order must follow the values of MissionType, since nothing else ties a name to its kind:
    // value 4 gives "CollectDiamonds". A kind inserted in only one of the two would shift the
    // names after it, and with them the save keys.
    static const char* const kNames[] = {"CollectPucks",
                                         "CompleteLevels",
                                         "WatchVideos",
                                         "AnimalToUnlock",
                                         "CollectDiamonds",
                                         "CharactersCollected",
                                         "LevelsTimeAttackToComplete",
                                         "LevelsBonusToComplete",
                                         "LevelToReach",
                                         "CollectKeys",
                                         "TreasureChest",
                                         "PerfectEnd"};
    const auto v = static_cast<int32_t>(type);
    // Both bounds are tested because the enumeration can hold any int32_t by a cast: 12 gives "12"
    // and -1 gives "-1".
    if (v >= 0 && v < static_cast<int32_t>(std::size(kNames))) return kNames[v];
    return std::to_string(v);
}
