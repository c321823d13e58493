#pragma once
// Broad phase: a uniform grid of square columns over the ground plane (X, Z), hashed so that only
// occupied cells cost memory. Each cell lists the ids of the colliders whose bounds touch it; a
// collider spanning very many cells goes to a short list that every query checks instead.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/Shape.h"

class CellGrid {
public:
    static constexpr float kCellSize = 2.0f;
    static constexpr int kMaxCells = 256;  // above this a collider is "big"

    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool big = false;
        bool operator==(const Range&) const = default;
    };

    Range RangeOf(const Aabb& box) const;
    // `lo` and `hi` are the collider's vertical extent: each cell keeps the span of its contents
    // (growing only, until it empties) so rays and boxes above or below it skip the cell.
    void Insert(int id, const Range& r, float lo, float hi);
    // A collider that moved within its cells: widen their vertical spans.
    void Widen(const Range& r, float lo, float hi);
    void Remove(int id, const Range& r);
    void Clear();

    struct Cell {
        std::vector<int> ids;
        float lo = 0, hi = -1;
    };
    const Cell* Find(int x, int z) const;
    const std::vector<int>& big() const { return big_; }

    // Calls visit(ids) for every occupied cell of the range whose contents reach [lo, hi] in Y.
    template <class F>
    void ForEachCell(const Range& r, float lo, float hi, F&& visit) const {
        if (!any_) return;
        // Only the occupied area can hold anything, however large the range.
        const int x0 = std::max(r.x0, minX_), x1 = std::min(r.x1, maxX_);
        const int z0 = std::max(r.z0, minZ_), z1 = std::min(r.z1, maxZ_);
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                if (const Cell* c = Find(x, z); c && c->lo <= hi && c->hi >= lo) visit(c->ids);
    }

    // Walks the cells a ray crosses, nearest first, within the occupied area. visit(ids, tExit)
    // returns false to stop; tExit is the distance at which the ray leaves that cell.
    template <class F>
    void WalkRay(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, F&& visit) const;

private:
    static uint64_t Key(int x, int z) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(z); }
    int FindIndex(uint64_t key) const;
    int FindOrAdd(uint64_t key);
    void Grow();

    struct Slot {
        uint64_t key;
        int cell;  // -1 when empty
    };
    std::vector<Slot> table_;
    size_t used_ = 0;
    std::vector<Cell> cells_;
    std::vector<int> big_;
    bool any_ = false;
    int minX_ = 0, minZ_ = 0, maxX_ = -1, maxZ_ = -1;  // occupied area, in cells
};

template <class F>
void CellGrid::WalkRay(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, F&& visit) const {
    if (!any_) return;
    // Clip the ray to the occupied area.
    const float lo[2] = {minX_ * kCellSize, minZ_ * kCellSize};
    const float hi[2] = {(maxX_ + 1) * kCellSize, (maxZ_ + 1) * kCellSize};
    const float o[2] = {origin.x, origin.z}, d[2] = {dir.x, dir.z};
    float t0 = 0, t1 = maxDistance;
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0.0f) {
            if (o[i] < lo[i] || o[i] >= hi[i]) return;
            continue;
        }
        float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return;
    }
    const float px = o[0] + d[0] * t0, pz = o[1] + d[1] * t0;
    int cx = std::clamp(static_cast<int>(std::floor(px / kCellSize)), minX_, maxX_);
    int cz = std::clamp(static_cast<int>(std::floor(pz / kCellSize)), minZ_, maxZ_);
    const int sx = d[0] > 0 ? 1 : -1, sz = d[1] > 0 ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    const float dx = d[0] != 0 ? kCellSize / std::fabs(d[0]) : inf;
    const float dz = d[1] != 0 ? kCellSize / std::fabs(d[1]) : inf;
    float nx = d[0] != 0 ? ((cx + (sx > 0 ? 1 : 0)) * kCellSize - o[0]) / d[0] : inf;
    float nz = d[1] != 0 ? ((cz + (sz > 0 ? 1 : 0)) * kCellSize - o[1]) / d[1] : inf;
    float enter = t0;
    while (true) {
        const float exit = std::min({nx, nz, t1});
        if (const Cell* c = Find(cx, cz)) {
            const float y0 = origin.y + dir.y * enter, y1 = origin.y + dir.y * exit;
            if (std::max(y0, y1) >= c->lo && std::min(y0, y1) <= c->hi && !visit(c->ids, exit)) return;
        }
        enter = exit;
        if (exit >= t1) return;
        if (nx < nz) {
            cx += sx;
            nx += dx;
        } else {
            cz += sz;
            nz += dz;
        }
        if (cx < minX_ || cx > maxX_ || cz < minZ_ || cz > maxZ_) return;
    }
}
