/*
 * Translates between cells and their text codes, and counts the cells of a kind in a pattern.
 * Fixed codes live in one table that Code and Parse both search, so the two directions agree.
 * Teleports and multiplier gates carry a number, so they are built and read by hand before the
 * table is tried. A new fixed kind needs a table entry, and its code must not look like a teleport
 * or a gate.
 */
#include "runner/PatternAsset.h"

#include <array>
#include <utility>

namespace {

// The size must match the entries: too many do not compile, and too few leave blank Floor entries
// at the end.
constexpr std::array<std::pair<CellKind, std::string_view>, 47> kCodes{{
    {CellKind::Floor, "."},        {CellKind::Gap, "-"},          {CellKind::Wall, "W"},
    {CellKind::Stop, "S"},         {CellKind::ArrowNorth, "AN"},  {CellKind::ArrowEast, "AE"},
    {CellKind::ArrowSouth, "AS"},  {CellKind::ArrowWest, "AW"},   {CellKind::CornerNE, "CNE"},
    {CellKind::CornerSE, "CSE"},   {CellKind::CornerSW, "CSW"},   {CellKind::CornerNW, "CNW"},
    {CellKind::Appear, "A"},       {CellKind::Hole, "H"},         {CellKind::LowHole, "h"},
    {CellKind::Void, "V"},         {CellKind::Start, "@"},        {CellKind::BuyPuck, "B"},
    {CellKind::Crate, "X"},        {CellKind::SlidingCrate, "Z"}, {CellKind::WallBlock, "WB"},
    {CellKind::EndEntrance, "E"},  {CellKind::HoleVictory, "HV"}, {CellKind::BridgeEntry, "BE"},
    {CellKind::BridgeExit, "BX"},  {CellKind::Eater, "EA"},        {CellKind::CannonNorth, "RN"},
    {CellKind::CannonEast, "RE"},  {CellKind::CannonSouth, "RS"}, {CellKind::CannonWest, "RW"},
    {CellKind::MovingEnemy, "M"},  {CellKind::MovingKey, "MK"},   {CellKind::Obstacle, "O"},
    {CellKind::MovingWall, "MV"},  {CellKind::Checkpoint, "PC"},  {CellKind::StopDoor, "SD"},
    {CellKind::ScatteredObstacle, "OR"},
    {CellKind::HoleToRemove, "HR"}, {CellKind::Railing, "RB"},    {CellKind::RailingBreaker, "DR"},
    {CellKind::BonusPuck, "PB"},   {CellKind::CountdownStart, "SC"}, {CellKind::Door, "D"},
    {CellKind::DoorTrigger, "RA"}, {CellKind::Raised, "U"},      {CellKind::RampNorth, "UN"},
    {CellKind::RampSouth, "US"},
}};

}  // namespace

int PatternAsset::Count(CellKind k) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise, and rows may differ in length.
    for (const auto& row : rows)
        for (const Cell& c : row) n += c.kind == k;
    return n;
}

namespace cells {

std::string Code(const Cell& c) {
    if (c.kind == CellKind::Teleport) {
        std::string code(2, 'T');
        // Label 3 gives T3. Only the last digit is written, so a label above 9 does not survive
        // being read back.
        code[1] = static_cast<char>('0' + c.pair % 10);
        return code;
    }
    // The amount is written in full, but Parse takes at most three digits, so only 0 to 999 can be
    // read back.
    if (c.kind == CellKind::Multiplier) return std::string(1, c.op) + std::to_string(c.amount);
    for (const auto& [k, code] : kCodes)
        if (k == c.kind) return std::string(code);
    // No table entry has this code, so Parse refuses it.
    return "?";
}

// out is written only on success; a refused code leaves the caller's cell as it was.
bool Parse(std::string_view code, Cell& out) {
    if (code.size() == 2 && code[0] == 'T' && code[1] >= '1' && code[1] <= '9') {
        out = {CellKind::Teleport, code[1] - '0'};
        return true;
    }
    // A gate: its sign, then 1 to 3 digits (a divisor or factor of 0 is refused).
    if (code.size() >= 2 && code.size() <= 4 && std::string_view("x+-/").find(code[0]) != std::string_view::npos) {
        int n = 0;
        for (char ch : code.substr(1)) {
            // A bad digit ends the parse without trying the table, so a longer table code starting
            // with a gate sign would never be found.
            if (ch < '0' || ch > '9') return false;
            // For +12, n goes 0, 1, 12; the length limit keeps it to 999, so it cannot overflow.
            // +05 is read as 5 and written back as +5.
            n = n * 10 + (ch - '0');
        }
        if (n == 0 && (code[0] == 'x' || code[0] == '/')) return false;
        out = Cell{CellKind::Multiplier, 0, code[0], n};
        return true;
    }
    // A lone - is too short for a gate, so it reaches the table and means Gap. Case matters: H and
    // h are different holes.
    for (const auto& [k, c] : kCodes)
        if (c == code) {
            out = {k, 0};
            return true;
        }
    return false;
}

// Grid text starts with the far row while PatternAsset::rows starts with the entry row, so the two
// run in opposite orders.
const char* Legend() {
    return "# cells: . floor   - gap   W wall   S stop   AN AE AS AW arrow north/east/south/west\n"
           "#        CNE CSE CSW CNW corner   T1..T9 teleport (two pads per label)   A appearing cube\n"
           "#        H hole   h final-line hole   V void   @ start   B buy pucks   X crate   Z sliding crate\n"
           "#        WB wall block   E end entrance   HV perfect-end hole   BE BX bridge entry/exit\n"
           "#        x2 +5 -3 /2 multiplier gate   EA puck eater\n"
           "#        RN RE RS RW cannon firing north/east/south/west   M rolling block   MK runaway key\n"
           "#        O sinking block   MV sliding wall   PC platform checkpoint   OR scattered block\n"
           "#        HR hole closed on early levels   RB sliding railing   DR railing breaker\n"
           "#        PB bonus puck   SC bonus countdown start   D open door   RA door's trigger\n"
           "#        U raised floor   UN US ramp up to it, climbing north/south\n"
           "# the first grid line is the far row (highest Z), the last line the entry row\n";
}

}  // namespace cells
