#pragma once
// CellProbe: the downward probe of the puck placers. It answers "the first tile a ray cast straight
// down from `origin` over `length` meets" from the TileBox shapes below one pattern, indexed by
// whole cell once, so a pattern's probes cost one pass over its tiles.
// This stands in for a downward ray cast until colliders are attached to the tile templates; the
// placers then cast real rays and this class goes.
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

class SceneObject;
class TileBox;

struct CellHit {
    SceneObject* object = nullptr;
    glm::vec3 point{0.0f};
};

class CellProbe {
public:
    explicit CellProbe(const SceneObject* root);
    std::optional<CellHit> Down(const glm::vec3& origin, float length) const;

    static constexpr int kIgnoreRayLayer = 2;

private:
    struct Box {
        SceneObject* object;
        glm::vec3 min, max;
    };
    static long long Key(int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }
    std::unordered_map<long long, std::vector<Box>> cells_;
};
