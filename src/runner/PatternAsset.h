#pragma once
// A pattern template as data: the fields of its LdPattern and a grid of cell codes.
// rows[0] is the entry row (lowest Z); within a row, column 0 is the leftmost (lowest X).
// Cell (r, c) lies at local (c - (width - 1) / 2, 0, r + 0.5) from the pattern's origin, so every
// cell sits on whole world coordinates once the builder has placed the pattern.
#include <string>
#include <string_view>
#include <vector>

enum class CellKind {
    Floor,        // "."  plain floor, takes a puck
    Gap,          // "-"  nothing at all
    Wall,         // "W"
    Stop,         // "S"
    ArrowNorth,   // "AN"
    ArrowEast,    // "AE"
    ArrowSouth,   // "AS"
    ArrowWest,    // "AW"
    CornerNE,     // "CNE"
    CornerSE,     // "CSE"
    CornerSW,     // "CSW"
    CornerNW,     // "CNW"
    Teleport,     // "T1".."T9": two pads of one label are linked
    Appear,       // "A"  appearing cube
    Hole,         // "H"  hole that stops a slide
    LowHole,      // "h"  final-line hole, below the sliding ray
    Void,         // "V"
    Start,        // "@"  floor with the character's start marker
    BuyPuck,      // "B"
    Crate,        // "X"
    SlidingCrate, // "Z"
    WallBlock,    // "WB" one step of a stair entrance
    EndEntrance,  // "E"
    HoleVictory,  // "HV" perfect-end hole
    BridgeEntry,  // "BE"
    BridgeExit,   // "BX"
    Multiplier,   // "x2" "+5" "-3" "/2": a gate applying its sign and number to the stack
    Eater,        // "EA" floor with a puck eater under it
    CannonNorth,  // "RN" a cannon firing rockets north
    CannonEast,   // "RE"
    CannonSouth,  // "RS"
    CannonWest,   // "RW"
    MovingEnemy,  // "M"  a rolling block that hops at the character as it comes near
    MovingKey,    // "MK" a key that hops away from the character; touched, it is taken
    Obstacle,     // "O"  a wall block that sinks once the character has gone past it
    MovingWall,   // "MV" a wall block sliding to the cell east of it and the cell west, pausing at each
    Checkpoint,   // "PC" floor with a platform checkpoint
    StopDoor,     // "SD" a stop with a gate: shut until the character stops in it, shut again once it leaves
    ScatteredObstacle,  // "OR" a wall block that may vanish or shift at random at its first frame
    HoleToRemove,       // "HR" a hole the piece closes (floor and a temple wall) on early levels
    Railing,            // "RB" a railing sliding a cell either way, pausing at each end
    RailingBreaker,     // "DR" a wall block that breaks any railing sliding into it
    BonusPuck,          // "PB" floor with a puck group that releases a puck a few swipes after its start
    CountdownStart,     // "SC" floor with the trigger that starts the piece's bonus-puck countdowns
    Door,               // "D"  an open door the character passes until its trigger closes it
    DoorTrigger,        // "RA" floor with the trigger that closes the piece's door of the same rank
    Raised,             // "U"  floor half a unit up, takes a puck; a wall for the floor below
    RampNorth,          // "UN" a ramp climbing north from the floor to a raised cell
    RampSouth,          // "US" a ramp climbing south from the floor to a raised cell
};

struct Cell {
    CellKind kind = CellKind::Floor;
    int pair = 0;   // teleport label 1..9
    char op = 0;    // multiplier gate: 'x', '+', '-' or '/'
    int amount = 0; // multiplier gate: its number
};

struct PatternAsset {
    std::string name;
    std::string source;  // file the pattern came from, for messages
    int length = 0;
    int width = 0;
    float startXOffset = 0;
    float endXOffset = 0;
    bool cantMirror = false;
    bool dontAddBorders = false;
    bool isStartPattern = false;
    bool dontPlacePucks = false;
    bool hasStairs = false;
    float stairsHeight = 0;
    bool hasTimer = false;
    float timer = 0;
    std::vector<std::vector<Cell>> rows;

    float CellX(int column) const { return static_cast<float>(column) - static_cast<float>(width - 1) * 0.5f; }
    int Count(CellKind k) const;
};

namespace cells {
// The code of a cell as written in a pattern file, and back; false for an unknown code.
std::string Code(const Cell& c);
bool Parse(std::string_view code, Cell& out);
// One line per code, for the head of every pattern file.
const char* Legend();
}  // namespace cells
