#pragma once
// Whole numbers from command lines and text files, range-checked: no sign, no blanks, no overflow.
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// A number written in decimal digits only, within lo..hi; false (with `out` untouched) otherwise.
bool ParseWhole(std::string_view s, uint64_t lo, uint64_t hi, uint64_t& out);

// A command-line option's number: true with `out` set, or false with `error` naming the option and
// its range ("--frames needs a whole number from 0 to 100, not 'x'").
bool OptionNumber(const char* option, const char* value, uint64_t lo, uint64_t hi, uint64_t& out, std::string& error);

}  // namespace text
