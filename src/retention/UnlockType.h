#pragma once
// How a skin or puck is obtained.
#include <cstdint>

enum class UnlockType : int32_t {
    normal = 0,     // bought in the shop with coins at its price
    shadow = 1,     // given by an offer popup; locked in the shops
    adsReward = 2,  // unlocked in the shop by a rewarded video
    bundle = 3,     // part of the seasonal bundle; a coin item once ads are removed
    unlocked = 4,   // a puck shop model whose puck is unlocked
};

// A stored or editor value outside the enumeration reads as `normal`.
inline UnlockType ToUnlockType(int v) {
    return v >= 0 && v <= 4 ? static_cast<UnlockType>(v) : UnlockType::normal;
}
