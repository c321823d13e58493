#pragma once
// The themes file: one "theme:" line per theme with its five colours, and one "gradient:" line
// with the colours of the final line's rooms.
//
//   theme: ground=#7ec8e3 walls=#1f3b73 arrow=#ffd23f puck=#ffffff endWalls=#ff6b6b
//   gradient: 0=#2ecc71 0.5=#f1c40f 1=#e74c3c
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Gradient.h"
#include "runner/Themes.h"

struct ThemeFileData {
    std::vector<Themes> themes;
    Gradient gradient;
    std::vector<std::string> errors;  // "file:line: message"; the line is skipped
};

class ThemeFile {
public:
    static ThemeFileData Parse(std::string_view text, const std::string& source);
    // "#rrggbb" or "#rrggbbaa".
    static bool ParseColor(std::string_view s, Color& out);
};
