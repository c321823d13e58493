/*
 * Reads unsigned decimal numbers digit by digit with a range check, and words the error message
 * for a command-line option whose value fails it.
 */
#include "platform/core/WholeNumber.h"

namespace text {

bool ParseWhole(std::string_view s, uint64_t lo, uint64_t hi, uint64_t& out) {
    if (s.empty()) return false;
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const auto d = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, since v would wrap: after 1844674407370955161 a 5 still fits,
        // a 6 does not.
        if (v > (UINT64_MAX - d) / 10) return false;
        v = v * 10 + d;
    }
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

bool OptionNumber(const char* option, const char* value, uint64_t lo, uint64_t hi, uint64_t& out, std::string& error) {
    if (ParseWhole(value ? value : "", lo, hi, out)) return true;
    error = std::string(option) + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
            ", not '" + (value ? value : "") + "'";
    return false;
}

}  // namespace text
