#pragma once
// What a reward pays. The values are stored in scene data and compared by number.
#include <cstdint>

enum class RewardType : int32_t {
    diamonds = 0,
    coins = 1,
    keys = 2,
    extraPucks = 3,
    characterSkins = 4,
    puckSkins = 5,
    noAds = 6,
    animals = 7,
};
