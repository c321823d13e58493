/*
 * Formats numbers as text and cuts lines at blanks, where Trim and Words return views into the
 * caller's characters, which must outlive them.
 */
#include "platform/core/Text.h"

#include <cmath>
#include <cstdio>

namespace text {

std::string FloatText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    // Long values switch to exponent form: 12345678 gives "1.234568E+07".
    std::snprintf(buf, sizeof buf, "%.7G", v);
    return buf;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string FixedText(double v, int decimals) {
    double scale = std::pow(10.0, decimals);
    // Round on the shortest decimal form of the value so that 0.125 gives "0.13".
    char shortest[40];
    // A float 0.35 arrives as 0.34999999; by way of "0.35" it scales to 3.5 and gives 0.4 at one
    // decimal, where the raw value would give 0.3.
    std::snprintf(shortest, sizeof shortest, "%.7G", v);
    double r = std::round(std::strtod(shortest, nullptr) * scale) / scale;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    return buf;
}

}  // namespace text
