#pragma once
// Values read from a save that the game itself never writes (an edited or damaged file that still
// decodes): the nearest valid value is used, with a warning; the file itself is kept as it is.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"

inline int32_t ClampLoaded(int32_t value, int32_t lo, int32_t hi, const char* what, const std::string& file) {
    const int32_t v = std::clamp(value, lo, hi);
    if (v != value) Log::Warning("Save ", file, ": ", what, " ", value, " is out of range, using ", v);
    return v;
}
