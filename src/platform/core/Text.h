#pragma once
// Text forms of values as the game prints them: floats with up to 7 significant digits,
// booleans as "True"/"False", everything else as the standard library writes it.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace text {

std::string FloatText(double v);
// Blanks (spaces and tabs) trimmed from both ends.
std::string_view Trim(std::string_view s);
// The words of a line, split on blanks.
std::vector<std::string_view> Words(std::string_view s);
std::string FixedText(double v, int decimals);  // rounds halves away from zero

template <class T>
void AppendOne(std::string& out, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        out += v ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        out += FloatText(static_cast<double>(v));
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(v);
    } else if constexpr (std::is_enum_v<T>) {
        out += std::to_string(static_cast<std::underlying_type_t<T>>(v));
    } else {
        out += std::string_view(v);
    }
}

template <class... A>
std::string Concat(const A&... args) {
    std::string out;
    (AppendOne(out, args), ...);
    return out;
}

}  // namespace text
