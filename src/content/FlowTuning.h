#pragma once
// Tuning of the meta game that the scene sets: the price of the level coins' doubling by level range.
#include <array>

namespace content::flow {

struct PriceRange {
    int from, to, price;
};
// Prices rise with the level so the rewards of later levels keep their weight.
inline constexpr std::array<PriceRange, 4> kPriceLevelRange{{{0, 10, 50}, {11, 30, 100}, {31, 60, 150}, {61, 100000, 200}}};

}  // namespace content::flow
