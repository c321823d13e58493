/*
 * Answers downward probes from a table built once in the constructor. Each tile's box is stored
 * under every whole cell it touches, so Down searches just the cell of its origin. The table is a
 * snapshot: tiles moved later are still found at their old place, and the objects are held by
 * plain pointers.
 */
#include "runner/CellProbe.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "runner/TileBox.h"

CellProbe::CellProbe(const SceneObject* root) {
    for (TileBox* b : root->GetComponentsInChildren<TileBox>()) {
        if (b->gameObject()->layer == kIgnoreRayLayer) continue;  // as a ray with the default mask
        const glm::vec3 c = b->transform().position() + b->center;
        // The absolute value keeps min below max under a negative scale.
        const glm::vec3 half = glm::abs(b->size * b->transform().lossyScale()) * 0.5f;
        const Box box{b->gameObject(), c - half, c + half};
        // Cell n is centred on n: a box from -0.5 to 0.5 is entered in cells 0 and 1, so a shared
        // edge is found from both sides.
        const int x0 = static_cast<int>(std::floor(box.min.x + 0.5f)), x1 = static_cast<int>(std::floor(box.max.x + 0.5f));
        const int z0 = static_cast<int>(std::floor(box.min.z + 0.5f)), z1 = static_cast<int>(std::floor(box.max.z + 0.5f));
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) cells_[Key(x, z)].push_back(box);
    }
}

std::optional<CellHit> CellProbe::Down(const glm::vec3& origin, float length) const {
    const int x = static_cast<int>(std::floor(origin.x + 0.5f)), z = static_cast<int>(std::floor(origin.z + 0.5f));
    auto it = cells_.find(Key(x, z));
    if (it == cells_.end()) return std::nullopt;
    std::optional<CellHit> best;
    constexpr float kEps = 1e-4f;
    for (const Box& b : it->second) {
        if (origin.x < b.min.x - kEps || origin.x > b.max.x + kEps || origin.z < b.min.z - kEps ||
            origin.z > b.max.z + kEps)
            continue;
        // A ray starting inside a box does not report it.
        if (origin.y <= b.max.y && origin.y >= b.min.y) continue;
        if (b.max.y > origin.y || b.max.y < origin.y - length) continue;
        // The highest top is the first one met from above.
        if (!best || b.max.y > best->point.y) best = CellHit{b.object, {origin.x, b.max.y, origin.z}};
    }
    return best;
}
