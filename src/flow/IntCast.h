#pragma once
// A floating-point value cut toward zero into an int, kept inside the int range: the plain
// conversion of a value outside it (or of NaN) would be undefined.
#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t TruncToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
