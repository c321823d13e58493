/*
 * Reads pattern text into a PatternAsset, checks it and writes it back out. Parse cuts the text
 * with SplitLines, reads "key: value" lines until "grid:" and takes every later line that is not
 * blank or a comment as a row of cells. Files list the far row first while the asset keeps the
 * entry row at index 0, so Parse and Write each reverse the rows. Problems are gathered as
 * messages rather than ending the read, and Check, with CheckRaised behind it, runs on a parsed
 * asset when the reading itself found none.
 */
#include "runner/PatternFile.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/core/Text.h"

// The views point into `text`, so the caller must keep that text alive while using them. Blank
// lines are kept, which lets Parse number lines by index.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // Left in place, the mark would become part of the first line and spoil its key or its '#'.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> lines;
    size_t start = 0;
    // The bound includes the size itself, so text ending in a newline yields one last empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == text.size()) break;
        start = end + 1;
    }
    // Drops that one empty line: "a\nb\n" gives two lines, "a\n\n" gives "a" and a blank one, and
    // empty text gives none.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

namespace {

// The whole string has to be a number: "8.5s" fails because reading stops before the end, and "+2"
// fails because from_chars takes no plus sign. The finite test is needed since from_chars accepts
// "inf" and "nan".
bool ToFloat(std::string_view s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// "9.0" is refused, as reading stops at the point, but `out` already holds 9 by then, so the
// result must be tested before `out` is used.
bool ToInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Raised floor is closed by walls and ramps: the character on it slides half a unit up, over the
// floor below, so any other neighbour would leave it gliding in the air. A ramp stands between
// walls (a slide along its row would meet its ends side on), with plain floor or a stop at its foot
// and raised floor at its top.
void CheckRaised(const PatternAsset& a, std::vector<std::string>& out) {
    // Null stands for a cell outside the grid, which lets the checks below look at neighbours
    // without testing for the edges. Inside the grid it relies on each row having `width` cells.
    const auto at = [&a](int r, int c) -> const Cell* {
        if (r < 0 || r >= a.length || c < 0 || c >= a.width) return nullptr;
        return &a.rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    };
    const auto kind = [&](int r, int c, CellKind k) {
        const Cell* cell = at(r, c);
        return cell && cell->kind == k;
    };
    // Past the pattern's sides stand its borders' walls, unless it has none.
    const auto closed = [&](const Cell* n) { return n ? n->kind == CellKind::Wall : !a.dontAddBorders; };
    const auto sideClosed = [&](int r, int c) { return closed(at(r, c)); };
    for (int r = 0; r < a.length; ++r)
        for (int c = 0; c < a.width; ++c) {
            const CellKind k = at(r, c)->kind;
            // Messages count rows and columns from 1, the loops from 0.
            const std::string where = text::Concat(" at row ", r + 1, " from the entry, column ", c + 1);
            if (k == CellKind::RampNorth || k == CellKind::RampSouth) {
                // Row indexes grow away from the entry, so a north ramp climbs towards r + 1. One
                // at index 4 needs raised floor at 5 and floor or a stop at 3; a south ramp needs
                // the reverse.
                const int up = k == CellKind::RampNorth ? 1 : -1;
                if (!kind(r + up, c, CellKind::Raised))
                    out.push_back(text::Concat("ramp", where, " has no raised floor U at its top"));
                if (!kind(r - up, c, CellKind::Floor) && !kind(r - up, c, CellKind::Stop))
                    out.push_back(text::Concat("ramp", where, " has no floor . or stop S at its foot"));
                if (!sideClosed(r, c - 1) || !sideClosed(r, c + 1))
                    out.push_back(text::Concat("ramp", where, " needs a wall W on each side"));
            } else if (k == CellKind::Raised) {
                // On these rows a neighbour falls outside the grid, where `closed` would take it
                // for a border wall, so the cell is reported at once and its neighbours are not
                // looked at.
                if (r == 0 || r == a.length - 1) {
                    out.push_back(text::Concat("raised floor", where, " is on the entry or far row"));
                    continue;
                }
                for (auto [dr, dc] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const Cell* n = at(r + dr, c + dc);
                    // A ramp counts just when its top meets this cell: a north ramp in the row
                    // nearer the entry, or a south ramp in the row beyond. A ramp to the left or
                    // right does not.
                    const bool rampUp = n && ((n->kind == CellKind::RampNorth && dr == -1) || (n->kind == CellKind::RampSouth && dr == 1));
                    if (!closed(n) && !(n && n->kind == CellKind::Raised) && !rampUp) {
                        out.push_back(text::Concat("raised floor", where, " has a neighbour that is not U, W or a ramp up to it"));
                        // One message per cell is enough, however many of its neighbours are
                        // wrong.
                        break;
                    }
                }
            }
        }
}

}  // namespace

// Gathers every problem it finds; an empty result means the pattern passed. The rows must match
// `length` and `width`, because CheckRaised indexes them by those.
std::vector<std::string> PatternFile::Check(const PatternAsset& a) {
    std::vector<std::string> out;
    if (a.width < 1 || a.width % 2 == 0)
        out.push_back(text::Concat("width ", a.width, " must be odd, so that cells lie on whole X"));
    if (a.length < 1) out.push_back("the grid has no rows");
    if (a.width > kMaxColumns)
        out.push_back(text::Concat("width ", a.width, " is over the limit of ", kMaxColumns, " columns"));
    if (a.length > kMaxRows) out.push_back(text::Concat("the grid has ", a.length, " rows, over the limit of ", kMaxRows));
    // The product is taken in 64 bits because a width over its limit still gets this far. The cell
    // limit is tighter than the other two together: 63 columns allow 158 rows (9954 cells), not
    // 500.
    if (static_cast<int64_t>(a.width) * a.length > kMaxCells)
        out.push_back(text::Concat("the grid has ", static_cast<int64_t>(a.width) * a.length, " cells, over the limit of ",
                                   kMaxCells));
    // Offsets count from the middle column: width 9 gives 4, so whole numbers from -4 to 4 pass.
    const float half = static_cast<float>(a.width - 1) * 0.5f;
    for (auto [label, v] : {std::pair{"start", a.startXOffset}, std::pair{"end", a.endXOffset}})
        if (v != std::floor(v) || std::fabs(v) > half)
            out.push_back(text::Concat(label, " offset ", v, " is not a column of the pattern"));
    // Counts pads by label. The map is ordered, so messages come in label order.
    std::map<int, int> pads;
    for (const auto& row : a.rows)
        for (const Cell& c : row)
            if (c.kind == CellKind::Teleport) ++pads[c.pair];
    for (auto [label, n] : pads)
        if (n != 2) out.push_back(text::Concat("teleport T", label, " has ", n, " pad(s); each label needs exactly 2"));
    // Each door trigger closes the door of its rank; a countdown start with no bonus puck starts nothing.
    if (a.Count(CellKind::Door) != a.Count(CellKind::DoorTrigger))
        out.push_back(text::Concat(a.Count(CellKind::Door), " door(s) D and ", a.Count(CellKind::DoorTrigger),
                                   " door trigger(s) RA; each trigger needs its door"));
    if (a.Count(CellKind::CountdownStart) > 0 && a.Count(CellKind::BonusPuck) == 0)
        out.push_back("a bonus countdown start SC with no bonus puck PB in the pattern");
    CheckRaised(a, out);
    return out;
}

// Reading goes on after an error so that one pass reports as many as it can. The asset is filled
// in even then, so callers should look at `ok` before using it.
PatternParse PatternFile::Parse(std::string_view text, const std::string& source, const std::string& defaultName) {
    PatternParse res;
    PatternAsset& a = res.asset;
    a.name = defaultName;
    a.source = source;
    auto err = [&](size_t line, const auto&... parts) {
        res.errors.push_back(text::Concat(source, ":", line, ": ", parts...));
    };
    const auto lines = SplitLines(text);
    bool inGrid = false, widthSet = false;
    std::vector<std::vector<Cell>> farFirst;
    size_t gridLine = 0;
    size_t extraRows = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t ln = i + 1;
        std::string_view line = text::Trim(lines[i]);
        // Blank and comment lines are skipped inside the grid too, so they do not count as rows.
        if (line.empty() || line.front() == '#') continue;
        // Nothing leaves the grid again: a key line after "grid:" is read as cells, so all keys
        // must come before it.
        if (inGrid) {
            // Rows past the limit are counted, not kept: a huge file is refused without filling memory.
            if (farFirst.size() >= static_cast<size_t>(kMaxRows)) {
                ++extraRows;
                continue;
            }
            std::vector<Cell> row;
            bool bad = false;
            for (std::string_view w : text::Words(line)) {
                if (row.size() >= static_cast<size_t>(kMaxColumns)) {
                    err(ln, "row has more than ", kMaxColumns, " cells, the limit");
                    bad = true;
                    break;
                }
                Cell c;
                // An unknown code still adds a default cell, which keeps the row's count right and
                // avoids a second, misleading message about its width.
                if (!cells::Parse(w, c)) {
                    err(ln, "unknown cell code \"", w, "\"");
                    bad = true;
                }
                row.push_back(c);
            }
            if (widthSet && static_cast<int>(row.size()) != a.width) {
                err(ln, "row has ", row.size(), " cells, width is ", a.width);
                bad = true;
            }
            // A bad row leaves an empty one in its place so that the row total stays true. Nothing
            // indexes it, since its error keeps Check from running.
            if (!bad) farFirst.push_back(std::move(row));
            else farFirst.emplace_back();
            continue;
        }
        // The first colon splits the line, so a value may hold more of them: "name: a:b" gives the
        // name "a:b".
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            err(ln, "expected \"key: value\" or \"grid:\"");
            continue;
        }
        const std::string_view key = text::Trim(line.substr(0, colon));
        const std::string_view value = text::Trim(line.substr(colon + 1));
        if (key == "grid") {
            inGrid = true;
            gridLine = ln;
        } else if (key == "name") {
            if (value.empty()) err(ln, "empty name");
            else a.name = std::string(value);
        } else if (key == "width") {
            // Just the upper limit is tested here; a width that is even or below 1 is left to
            // Check.
            if (!ToInt(value, a.width)) err(ln, "width \"", value, "\" is not a whole number");
            else if (a.width > kMaxColumns) err(ln, "width ", a.width, " is over the limit of ", kMaxColumns, " columns");
            else widthSet = true;
        } else if (key == "start" || key == "end" || key == "stairs" || key == "timer") {
            float v = 0;
            if (!ToFloat(value, v)) {
                err(ln, key, " \"", value, "\" is not a number");
                continue;
            }
            // The presence of the key turns stairs or the timer on, whatever the number: "stairs:
            // 0" still sets hasStairs.
            if (key == "start") a.startXOffset = v;
            else if (key == "end") a.endXOffset = v;
            else if (key == "stairs") a.hasStairs = true, a.stairsHeight = v;
            else a.hasTimer = true, a.timer = v;
        } else if (key == "flags") {
            // Flags add up over several lines, and none can be switched off again.
            for (std::string_view f : text::Words(value)) {
                if (f == "cantMirror") a.cantMirror = true;
                else if (f == "dontAddBorders") a.dontAddBorders = true;
                else if (f == "isStartPattern") a.isStartPattern = true;
                else if (f == "dontPlacePucks") a.dontPlacePucks = true;
                else err(ln, "unknown flag \"", f, "\"");
            }
        } else {
            err(ln, "unknown key \"", key, "\"");
        }
    }
    if (!widthSet) err(lines.size(), "no width given");
    if (!inGrid) err(lines.size(), "no grid given");
    if (extraRows)
        err(gridLine, "the grid has ", farFirst.size() + extraRows, " rows, over the limit of ", kMaxRows);
    // The last grid line of the file becomes row 0, the entry row.
    a.rows.assign(farFirst.rbegin(), farFirst.rend());
    a.length = static_cast<int>(a.rows.size());
    // Check needs a full rectangular grid, which is certain only when no error came before. Its
    // messages all carry the line of "grid:".
    if (res.errors.empty())
        for (const std::string& m : Check(a)) err(gridLine, m);
    res.ok = res.errors.empty();
    return res;
}

// Optional lines are left out when unset, which Parse reads as the defaults.
std::string PatternFile::Write(const PatternAsset& a) {
    std::ostringstream out;
    out << cells::Legend();
    out << "name: " << a.name << "\n";
    out << "width: " << a.width << "\n";
    out << "start: " << text::FloatText(a.startXOffset) << "\n";
    out << "end: " << text::FloatText(a.endXOffset) << "\n";
    // Each flag brings its own leading space, so the list follows "flags:" directly.
    std::string flags;
    if (a.cantMirror) flags += " cantMirror";
    if (a.dontAddBorders) flags += " dontAddBorders";
    if (a.isStartPattern) flags += " isStartPattern";
    if (a.dontPlacePucks) flags += " dontPlacePucks";
    if (!flags.empty()) out << "flags:" << flags << "\n";
    if (a.hasStairs) out << "stairs: " << text::FloatText(a.stairsHeight) << "\n";
    if (a.hasTimer) out << "timer: " << text::FloatText(a.timer) << "\n";
    out << "grid:\n";
    for (auto r = a.rows.rbegin(); r != a.rows.rend(); ++r) {
        std::string line;
        for (const Cell& c : *r) {
            std::string code = cells::Code(c);
            // Codes are padded to three characters plus a blank, so columns line up; a longer code
            // keeps its full length and shifts the rest of its row.
            code.resize(std::max<size_t>(code.size(), 3), ' ');
            line += code + ' ';
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << "\n";
    }
    return out.str();
}
