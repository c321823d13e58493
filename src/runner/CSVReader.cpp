/*
 * Parses a sheet's text into a pattern and, on request, instantiates an object from it. Read is
 * static and uses no component state: it sizes the grid from the header, fills it through
 * SheetCell, counts teleports, and hands the grid to PatternFile::Check only if no error has been
 * found so far. Problems gather in the result as errors, which refuse the sheet, or warnings,
 * which do not. Create passes the component's text to Read, logs the outcome and builds a template
 * only from an accepted result.
 */
#include "runner/CSVReader.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "runner/PatternFactory.h"
#include "runner/PatternFile.h"

namespace {

// Returns views into `line`, so the sheet's text must outlive them. There is one more field than
// there are commas: "A,,W" gives "A", "" and "W", and an empty line gives one empty field. Nothing
// is trimmed, so " W" does not match the code "W".
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            out.push_back(line.substr(start));
            return out;
        }
        out.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// The sheet's codes; an empty field is plain floor (the floor covers the whole pattern).
bool SheetCell(std::string_view code, Cell& out) {
    static constexpr std::pair<std::string_view, CellKind> kSheet[] = {
        {"AN", CellKind::ArrowNorth}, {"AE", CellKind::ArrowEast},  {"AS", CellKind::ArrowSouth},
        {"AW", CellKind::ArrowWest},  {"CNE", CellKind::CornerNE}, {"CSE", CellKind::CornerSE},
        {"CSW", CellKind::CornerSW},  {"CNW", CellKind::CornerNW}, {"A", CellKind::Appear},
        {"W", CellKind::Wall},        {"S", CellKind::Stop},       {"", CellKind::Floor},
        {"SD", CellKind::StopDoor},
        // Hazards: cannons by the way they fire, the rolling block, the runaway key.
        {"RN", CellKind::CannonNorth}, {"RE", CellKind::CannonEast}, {"RS", CellKind::CannonSouth},
        {"RW", CellKind::CannonWest},  {"M", CellKind::MovingEnemy}, {"MK", CellKind::MovingKey},
        // Props: the sinking block, the sliding wall, the checkpoint.
        {"O", CellKind::Obstacle},     {"MV", CellKind::MovingWall}, {"PC", CellKind::Checkpoint},
        {"OR", CellKind::ScatteredObstacle}, {"HR", CellKind::HoleToRemove}, {"RB", CellKind::Railing},
        {"DR", CellKind::RailingBreaker}, {"PB", CellKind::BonusPuck}, {"SC", CellKind::CountdownStart},
        {"D", CellKind::Door},         {"RA", CellKind::DoorTrigger},
    };
    // Both codes give the same cell, so the grid does not record which end of the pair a teleport
    // came from.
    if (code == "T1" || code == "T2") {
        out = {CellKind::Teleport, 1};
        return true;
    }
    for (auto [c, k] : kSheet)
        if (c == code) {
            out = {k, 0};
            return true;
        }
    // An unknown code still leaves a defined floor cell; the false result lets the caller warn
    // without refusing the sheet.
    out = {CellKind::Floor, 0};
    return false;
}

}  // namespace

void CSVReader::Awake() {
    // The first instance keeps its place; a later one destroys its whole object, not just this
    // component.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
}

CsvRead CSVReader::Read(std::string_view text, const std::string& source, const std::string& name) {
    CsvRead res;
    PatternAsset& a = res.asset;
    a.name = name;
    a.source = source;
    const auto lines = SplitLines(text);
    if (lines.empty()) {
        res.errors.push_back(source + ":1: the sheet is empty");
        return res;
    }
    // Only the number of header fields counts; their text is never looked at.
    a.width = static_cast<int>(Fields(lines[0]).size());
    if (a.width % 2 == 0)
        res.errors.push_back(text::Concat(source, ":1: the header has ", a.width,
                                          " fields; a pattern needs an odd width so that cells lie on whole X"));
    const int h = static_cast<int>(lines.size()) - 1;
    if (h < 1) res.errors.push_back(source + ":1: the sheet has no rows");
    a.length = std::max(h, 0);
    // The full grid exists before any row is read, so a row skipped below keeps default cells and
    // the indexing stays in range.
    a.rows.assign(static_cast<size_t>(a.length), std::vector<Cell>(static_cast<size_t>(std::max(a.width, 0))));
    int teleports = 0;
    std::vector<std::string> teleportLines;
    for (int r = 0; r < a.length; ++r) {
        // With a header and three rows, r = 0 reads lines[3] and r = 2 reads lines[1], so the
        // header is never taken as a row.
        const size_t lineIndex = static_cast<size_t>(a.length - r);  // the last line is row 0
        const size_t ln = lineIndex + 1;
        const auto fields = Fields(lines[lineIndex]);
        if (static_cast<int>(fields.size()) != a.width) {
            res.errors.push_back(text::Concat(source, ":", ln, ": the line has ", fields.size(),
                                              " fields, the header ", a.width));
            // Parsing goes on so that one pass reports the faults of later rows too. Teleports on
            // a skipped row are not counted.
            continue;
        }
        for (int c = 0; c < a.width; ++c) {
            const std::string_view f = fields[static_cast<size_t>(c)];
            Cell& cell = a.rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (!SheetCell(f, cell))
                res.warnings.push_back(text::Concat(source, ":", ln, ": unknown code \"", f, "\" in column ", c + 1,
                                                    " places nothing"));
            if (cell.kind == CellKind::Teleport) {
                ++teleports;
                teleportLines.push_back(text::Concat(ln));
            }
            // A sheet with a single row sets both offsets from it. A row without an empty field
            // leaves its offset as it was.
            if (f.empty() && r == 0) a.startXOffset = a.CellX(c);
            if (f.empty() && r == a.length - 1) a.endXOffset = a.CellX(c);
        }
    }
    if (teleports != 0 && teleports != 2) {
        std::string where;
        for (const auto& l : teleportLines) where += (where.empty() ? "" : ", ") + l;
        res.errors.push_back(text::Concat(source, ": ", teleports, " teleport(s) (lines ", where,
                                          "); a sheet needs exactly two, which are linked to each other"));
    }
    res.ok = res.errors.empty();
    // The pattern's own rules are checked only on a grid already known to be well formed; a single
    // message from them refuses the sheet.
    if (res.ok)
        for (const std::string& m : PatternFile::Check(a)) {
            res.errors.push_back(source + ": " + m);
            res.ok = false;
        }
    return res;
}

SceneObject* CSVReader::Create() {
    CsvRead r = Read(CSVFile, CSVFileName, "NewPrefab");
    for (const auto& w : r.warnings) Log::Warning(w);
    if (!r.ok) {
        for (const auto& e : r.errors) Log::Error(e);
        return nullptr;
    }
    return Instantiate(PatternFactory::MakeTemplate(std::move(r.asset)));
}
