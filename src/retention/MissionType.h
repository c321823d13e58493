#pragma once
// The twelve kinds of daily mission. A kind's name is also its key in the missions save file.
#include <cstdint>
#include <string>

enum class MissionType : int32_t {
    CollectPucks = 0,
    CompleteLevels = 1,
    WatchVideos = 2,
    AnimalToUnlock = 3,
    CollectDiamonds = 4,
    CharactersCollected = 5,
    LevelsTimeAttackToComplete = 6,
    LevelsBonusToComplete = 7,
    LevelToReach = 8,
    CollectKeys = 9,
    TreasureChest = 10,
    PerfectEnd = 11,
};

// "CollectPucks", ...; a value outside the enumeration is written as its number.
std::string MissionTypeName(MissionType type);
