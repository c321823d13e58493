#pragma once
// One row of the coin-pack sizes by level: levels up to RangeMax grant Price coins.
struct PriceLevelRange {
    int RangeMin = 0;  // the lowest level of the row; informative only
    int RangeMax = 0;
    int Price = 0;
};
