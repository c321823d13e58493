#pragma once
// The zoo map's ground plan, drawn as rows of characters: which cells the character can stand on,
// where it stops, the hedges around the paths, the bridges, the habitats with their doors and
// diamond slots, and the spots of the central island. The map's builder reads it once per build.
#include <vector>

#include <glm/glm.hpp>

namespace content {

struct ZooCell {
    int x = 0, z = 0;
    // The cell's centre on the floor, in the zoo pattern's space (cells are whole x, half z).
    glm::vec3 At() const { return {static_cast<float>(x), 0.0f, static_cast<float>(z) + 0.5f}; }
    bool operator==(const ZooCell&) const = default;
};

struct ZooLayout {
    struct Bridge {
        std::vector<ZooCell> deck;  // south to north
        ZooCell buyCell;            // the path's end just before the deck
    };
    struct Habitat {
        std::vector<ZooCell> pen;    // the fenced cells the animals live on
        ZooCell door;                // the path's end in front of the pen
        ZooCell junction;            // the stop on the avenue the door's path leaves from
        std::vector<ZooCell> slots;  // the path from the avenue to the door, diamonds land there
        glm::vec3 Centre() const;
    };

    std::vector<ZooCell> hedges;      // drawn walls
    std::vector<ZooCell> edges;       // unseen walls between a path and the water or a pen
    std::vector<ZooCell> stops;       // path cells the character stops on when sliding past
    std::vector<ZooCell> paths;       // cells always walkable outside the central island
    std::vector<Bridge> bridges;      // south to north
    std::vector<Habitat> habitats;    // south to north, west before east
    std::vector<ZooCell> garden;      // the piece opened by a video
    ZooCell gardenEntry;              // where the character asks for the video
    ZooCell freeAnimal;               // where the waiting animals are called to their habitats
    ZooCell start;
    int minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

// The zoo's plan, parsed once.
const ZooLayout& TheZooLayout();

}  // namespace content
