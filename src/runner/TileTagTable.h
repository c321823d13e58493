#pragma once
// The tags of wall-layer objects and what the planner makes of each: where the slide ends, which
// reaction follows and whether the target is recorded for the revive.
#include <string_view>

#include <glm/glm.hpp>

#include "runner/Direction.h"
#include "runner/TypeTile.h"

enum class TileTarget {
    HitCell,   // (hit X, character Y, hit Z)
    OneShort,  // the hit cell moved back one tile against the direction of travel
    VoidCell,  // the void cell on the line of travel
    Crate,     // the crate rule: the crate's cell or one short, decided by the planner
};

struct TileTagRule {
    std::string_view tag;
    TileTarget target;
    TypeTile type;
    bool recorded;
};

class TileTagTable {
public:
    // The rule of a tag, or nullptr for a tag the planner does not know.
    static const TileTagRule* Find(std::string_view tag);

    static glm::vec3 HitCell(const glm::vec3& character, const glm::vec3& hit);
    // `p` moved back one tile against `d`, with the character's Y.
    static glm::vec3 OneShort(Direction d, const glm::vec3& p, float characterY);
    static glm::vec3 VoidCell(Direction d, const glm::vec3& character, const glm::vec3& hit);
};
