#include "content/ZooLayout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace content {
namespace {

// One character per cell, x from -9 (left) to 9; the first line is the far row. The central island
// (x -5..5, z 0..8) is the zoo pattern's floor, where the character starts.
//   ' ' water   '#' hedge   '.' path   'o' stop   'b' stop before a bridge   '=' bridge deck
//   'h' habitat pen   'd' a habitat's door (a diamond slot too)   's' diamond slot on a path
//   'F' where the waiting animals are sent home (a stop)   'v' where the garden's video is asked
//   (a stop)   'r' the garden opened by a video   '@' the start
constexpr int kLeftX = -9;
constexpr int kBottomZ = -1;
constexpr std::array<std::string_view, 43> kRows = {
    "  ###############  ",  // 41
    "  #hhh###.###hhh#  ",  // 40  island C
    "  #hhhdssossdhhh#  ",
    "  #hhh###.###hhh#  ",
    "  #######.#######  ",
    "  #hhh###.###hhh#  ",
    "  #hhhdssossdhhh#  ",
    "  #hhh###.###hhh#  ",  // 34
    "         =         ",  // 33  bridge 3
    "         =         ",
    "         =         ",
    "  #######b#######  ",  // 30
    "  #hhh###.###hhh#  ",  //     island B
    "  #hhhdssossdhhh#  ",
    "  #hhh###.###hhh#  ",
    "  #######.#######  ",
    "  #hhh###.###hhh#  ",
    "  #hhhdssossdhhh#  ",
    "  #hhh###.###hhh#  ",  // 23
    "         =         ",  // 22  bridge 2
    "         =         ",
    "         =         ",
    "  #######b#######  ",  // 19
    "  #hhh###.###hhh#  ",  //     island A
    "  #hhhdssossdhhh#  ",
    "  #hhh###.###hhh#  ",
    "  #######.#######  ",
    "  #hhh###.###hhh#  ",
    "  #hhhdssossdhhh#  ",  // 13
    "  #hhh###.###hhh#  ",  // 12
    "         =         ",  // 11  bridge 1
    "         =         ",
    "   ######=######   ",  // 9
    "   #.....b.....#   ",  // 8   central island
    "   #...........#   ",
    "   #...........#   ",
    "   #...........#   ",
    "   #...........####",
    "   #...........rrr#",
    "   #F....@....vrrr#",  // 2
    "   #...........rrr#",
    "   #...........####",  // 0
    "   #############   ",  // -1
};

char At(int x, int z) {
    const int row = static_cast<int>(kRows.size()) - 1 - (z - kBottomZ);
    const int col = x - kLeftX;
    if (row < 0 || row >= static_cast<int>(kRows.size()) || col < 0 || col >= static_cast<int>(kRows[0].size()))
        return ' ';
    return kRows[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

// Cells the character can stand on once every piece is bought.
bool Walkable(char c) { return std::string_view(".obdsFvr=@").find(c) != std::string_view::npos; }
bool OnCentralIsland(ZooCell c) { return c.x >= -5 && c.x <= 5 && c.z >= 0 && c.z <= 8; }

constexpr std::array<ZooCell, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// The cells of one kind joined side by side with `seed`, marking them seen.
std::vector<ZooCell> Region(ZooCell seed, char kind, std::vector<ZooCell>& seen) {
    std::vector<ZooCell> out{seed}, todo{seed};
    seen.push_back(seed);
    while (!todo.empty()) {
        const ZooCell c = todo.back();
        todo.pop_back();
        for (ZooCell s : kSides) {
            const ZooCell n{c.x + s.x, c.z + s.z};
            if (At(n.x, n.z) != kind || std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
            seen.push_back(n);
            out.push_back(n);
            todo.push_back(n);
        }
    }
    std::sort(out.begin(), out.end(), [](ZooCell a, ZooCell b) { return a.z != b.z ? a.z < b.z : a.x < b.x; });
    return out;
}

ZooLayout Parse() {
    ZooLayout l;
    l.minX = kLeftX;
    l.maxX = kLeftX + static_cast<int>(kRows[0].size()) - 1;
    l.minZ = kBottomZ;
    l.maxZ = kBottomZ + static_cast<int>(kRows.size()) - 1;
    std::vector<ZooCell> seen;
    for (int z = l.minZ; z <= l.maxZ; ++z)
        for (int x = l.minX; x <= l.maxX; ++x) {
            const ZooCell c{x, z};
            const char k = At(x, z);
            if (k == '#') l.hedges.push_back(c);
            if (k == 'o' || k == 'b' || k == 'F' || k == 'v') l.stops.push_back(c);
            if (k == 'F') l.freeAnimal = c;
            if (k == 'v') l.gardenEntry = c;
            if (k == '@') l.start = c;
            if (k == 'r') l.garden.push_back(c);
            if (Walkable(k) && k != '=' && k != 'r' && !OnCentralIsland(c)) l.paths.push_back(c);
            if (!Walkable(k) && k != '#') {
                const bool byPath = std::any_of(kSides.begin(), kSides.end(),
                                                [&](ZooCell s) { return Walkable(At(x + s.x, z + s.z)); });
                if (byPath) l.edges.push_back(c);
            }
            if (k == '=' && std::find(seen.begin(), seen.end(), c) == seen.end()) {
                ZooLayout::Bridge b;
                b.deck = Region(c, '=', seen);
                b.buyCell = {b.deck.front().x, b.deck.front().z - 1};
                l.bridges.push_back(b);
            }
            if (k == 'h' && std::find(seen.begin(), seen.end(), c) == seen.end()) {
                ZooLayout::Habitat h;
                h.pen = Region(c, 'h', seen);
                for (ZooCell p : h.pen)
                    for (ZooCell s : kSides)
                        if (At(p.x + s.x, p.z + s.z) == 'd') h.door = {p.x + s.x, p.z + s.z};
                // The path from the door back to the avenue's stop.
                const int step = h.door.x < 0 ? 1 : -1;
                ZooCell c2 = h.door;
                while (At(c2.x, c2.z) != 'o' && c2.x != 0) {
                    h.slots.push_back(c2);
                    c2.x += step;
                }
                h.junction = c2;
                l.habitats.push_back(h);
            }
        }
    std::sort(l.habitats.begin(), l.habitats.end(), [](const ZooLayout::Habitat& a, const ZooLayout::Habitat& b) {
        return a.door.z != b.door.z ? a.door.z < b.door.z : a.door.x < b.door.x;
    });
    return l;
}

}  // namespace

glm::vec3 ZooLayout::Habitat::Centre() const {
    glm::vec3 sum(0.0f);
    for (ZooCell c : pen) sum += c.At();
    return pen.empty() ? sum : sum / static_cast<float>(pen.size());
}

const ZooLayout& TheZooLayout() {
    static const ZooLayout layout = Parse();
    return layout;
}

}  // namespace content
