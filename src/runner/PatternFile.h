#pragma once
// The pattern file: a few "key: value" lines, then "grid:" and one line of cell codes per row,
// far row first. Lines starting with '#' are comments; CRLF reads like LF.
//
//   name: Pattern_Main_3
//   width: 9
//   start: 0          entry column offset (startXOffset)
//   end: 2            exit column offset (endXOffset)
//   flags: cantMirror dontAddBorders isStartPattern dontPlacePucks
//   stairs: 5         the pattern raises the path by this much
//   timer: 8.5        seconds it grants in time attack
//   grid:
//   W . . . . . . . W
//   ...
#include <string>
#include <string_view>
#include <vector>

#include "runner/PatternAsset.h"

struct PatternParse {
    bool ok = false;
    PatternAsset asset;
    std::vector<std::string> errors;  // "file:line: message"
};

class PatternFile {
public:
    // Size limits: far above any level piece, low enough that the level checker settles a pattern
    // in seconds and a hostile file cannot fill the memory.
    static constexpr int kMaxColumns = 63;
    static constexpr int kMaxRows = 500;
    static constexpr int kMaxCells = 10000;

    // `source` names the file in messages; the pattern's name defaults to `defaultName`.
    static PatternParse Parse(std::string_view text, const std::string& source, const std::string& defaultName);
    static std::string Write(const PatternAsset& asset);
    // Checks that hold for any pattern, wherever it came from: sizes and size limits, offsets on whole columns
    // inside the width, teleports in pairs. Each problem is one message.
    static std::vector<std::string> Check(const PatternAsset& asset);
};

// Splits text into lines, dropping a trailing CR on each and a UTF-8 byte-order mark at the start.
std::vector<std::string_view> SplitLines(std::string_view text);
