#pragma once
// The themes file: one "theme:" line per theme with its five colours, one "gradient:" line with
// the colours of the final line's rooms, and one "bonus:" line with the floor colour of each bonus
// room (its material is "FinalBonus_" and the room's name).
//
//   theme: ground=#7ec8e3 walls=#1f3b73 arrow=#ffd23f puck=#ffffff endWalls=#ff6b6b
//   gradient: 0=#2ecc71 0.5=#f1c40f 1=#e74c3c
//   bonus: ChestRoom=#f5b041 CageRoom=#a569bd
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Gradient.h"
#include "runner/FinalPatternColors.h"
#include "runner/Themes.h"

struct ThemeFileData {
    std::vector<Themes> themes;
    Gradient gradient;
    FinalPatternColors bonus;
    std::vector<std::string> errors;  // "file:line: message"; the line is skipped
};

class ThemeFile {
public:
    static ThemeFileData Parse(std::string_view text, const std::string& source);
    // "#rrggbb" or "#rrggbbaa".
    static bool ParseColor(std::string_view s, Color& out);
    // The material a bonus room's floor shares.
    static std::string BonusMaterial(std::string_view room) { return "FinalBonus_" + std::string(room); }
};
