#pragma once
// The record of the player save file; members in file order.
#include <cstdint>
#include <vector>

#include "platform/nrbf/Schema.h"

struct PlayerData {
    static constexpr int kSkinCount = 100;

    int32_t bestLevelEver = 1;
    int32_t highScore = 0;
    int32_t speedLevel = 0;
    int32_t forceLevel = 0;
    int32_t agilityLevel = 0;
    int32_t money = 0;
    std::vector<bool> unlockedBoolSkins;
    int32_t selectionnedSkin = 0;

    // The values of a new file: level 1, zeros, 100 skin flags with only the first set.
    static PlayerData NewFile();
    static const nrbf::Record<PlayerData>& Schema();
    bool operator==(const PlayerData&) const = default;
};
