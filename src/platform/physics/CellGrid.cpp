/*
 * Files collider ids under the grid columns their bounds touch, through an open-addressed hash
 * table that maps a packed cell key to an index in cells_. RangeOf turns bounds into cells, and
 * the caller must pass Remove the same range it gave Insert, or ids stay behind. Emptied cells
 * keep their slot for reuse until Clear, so probing needs no deletion marks.
 */
#include "platform/physics/CellGrid.h"

#include <algorithm>
#include <cmath>

CellGrid::Range CellGrid::RangeOf(const Aabb& box) const {
    auto cell = [](float v) {
        if (std::isnan(v)) return 0;
        const float c = std::floor(v / kCellSize);
        // Floor keeps negatives in their own cells: -0.5 to 3 covers cells -1 to 1. The clamp
        // keeps the int cast and the width sums below in range.
        return static_cast<int>(std::clamp(c, -1e9f, 1e9f));
    };
    Range r{cell(box.min.x), cell(box.min.z), cell(box.max.x), cell(box.max.z), false};
    r.big = int64_t(r.x1 - r.x0 + 1) * int64_t(r.z1 - r.z0 + 1) > kMaxCells;
    return r;
}

// The probe ends only at a match or an empty slot, which FindOrAdd guarantees by keeping the table
// at most half full. The mask requires a power-of-two size.
int CellGrid::FindIndex(uint64_t key) const {
    if (table_.empty()) return -1;
    const size_t mask = table_.size() - 1;
    for (size_t i = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;; i = (i + 1) & mask) {
        if (table_[i].cell < 0) return -1;
        if (table_[i].key == key) return table_[i].cell;
    }
}

int CellGrid::FindOrAdd(uint64_t key) {
    if ((used_ + 1) * 2 > table_.size()) Grow();
    const size_t mask = table_.size() - 1;
    for (size_t i = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;; i = (i + 1) & mask) {
        if (table_[i].cell < 0) {
            table_[i] = {key, static_cast<int>(cells_.size())};
            cells_.emplace_back();
            ++used_;
            return table_[i].cell;
        }
        if (table_[i].key == key) return table_[i].cell;
    }
}

void CellGrid::Grow() {
    std::vector<Slot> old;
    old.swap(table_);
    table_.assign(std::max<size_t>(1024, old.size() * 2), Slot{0, -1});
    const size_t mask = table_.size() - 1;
    // The start slot depends on the mask, so entries are placed anew; their cell indices stay
    // valid.
    for (const Slot& s : old) {
        if (s.cell < 0) continue;
        size_t i = (s.key * 0x9E3779B97F4A7C15ull) >> 20 & mask;
        while (table_[i].cell >= 0) i = (i + 1) & mask;
        table_[i] = s;
    }
}

const CellGrid::Cell* CellGrid::Find(int x, int z) const {
    const int c = FindIndex(Key(x, z));
    return c < 0 || cells_[static_cast<size_t>(c)].ids.empty() ? nullptr : &cells_[static_cast<size_t>(c)];
}

void CellGrid::Insert(int id, const Range& r, float lo, float hi) {
    if (r.big) {
        big_.push_back(id);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            Cell& c = cells_[static_cast<size_t>(FindOrAdd(Key(x, z)))];
            // An emptied cell still holds its old span, so the first id replaces it rather than
            // widening it.
            if (c.ids.empty()) {
                c.ids.reserve(4);
                c.lo = lo;
                c.hi = hi;
            } else {
                c.lo = std::min(c.lo, lo);
                c.hi = std::max(c.hi, hi);
            }
            c.ids.push_back(id);
        }
    // This area only grows until Clear; Remove does not shrink it.
    if (!any_) {
        minX_ = r.x0, minZ_ = r.z0, maxX_ = r.x1, maxZ_ = r.z1;
        any_ = true;
    } else {
        minX_ = std::min(minX_, r.x0), minZ_ = std::min(minZ_, r.z0);
        maxX_ = std::max(maxX_, r.x1), maxZ_ = std::max(maxZ_, r.z1);
    }
}

void CellGrid::Widen(const Range& r, float lo, float hi) {
    if (r.big) return;
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            const int i = FindIndex(Key(x, z));
            if (i < 0) continue;
            Cell& c = cells_[static_cast<size_t>(i)];
            c.lo = std::min(c.lo, lo);
            c.hi = std::max(c.hi, hi);
        }
}

void CellGrid::Remove(int id, const Range& r) {
    auto drop = [id](std::vector<int>& ids) {
        auto it = std::find(ids.begin(), ids.end(), id);
        // The last id fills the gap, so the order of ids is not kept.
        if (it != ids.end()) {
            *it = ids.back();
            ids.pop_back();
        }
    };
    if (r.big) {
        drop(big_);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            const int c = FindIndex(Key(x, z));
            if (c >= 0) drop(cells_[static_cast<size_t>(c)].ids);
        }
}

void CellGrid::Clear() {
    table_.clear();
    used_ = 0;
    cells_.clear();
    big_.clear();
    any_ = false;
    minX_ = minZ_ = 0;
    // A maximum below the minimum marks an empty area.
    maxX_ = maxZ_ = -1;
}
