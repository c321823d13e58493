#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

constexpr uint32_t kChildPlaces = 1u << 16;  // above any object's count of components

// Where a canvas stands in the order the scene is walked: its root's place among the roots, its
// place among its parent's children at each level down, then among its object's components. A
// child's place counts above any component's, so an object's canvas comes before its children's.
void AppendHierarchyKey(const Canvas* c, std::vector<uint32_t>& keys) {
    const size_t begin = keys.size();
    const SceneObject* obj = c->gameObject();
    const auto& comps = obj->components();
    keys.push_back(static_cast<uint32_t>(
        std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; }) - comps.begin()));
    for (const Transform* t = &obj->transform; t; t = t->parent()) {
        const Transform* p = t->parent();
        const auto& siblings = p ? p->children() : World::Get().RootTransforms();
        const auto place = static_cast<uint32_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin());
        keys.push_back(p ? place + kChildPlaces : place);
    }
    std::reverse(keys.begin() + static_cast<long>(begin), keys.end());
}
}  // namespace

Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() {
    auto& all = Registry();
    // Swap-and-pop: the list keeps no order.
    auto it = std::find(all.begin(), all.end(), this);
    if (it == all.end()) return;
    *it = all.back();
    all.pop_back();
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::InDrawingOrder(bool (*keep)(const Canvas*), std::vector<Canvas*>& out) {
    struct Entry {
        Canvas* canvas;
        uint32_t begin, end;  // its key in `keys`
    };
    static std::vector<Entry> entries;
    static std::vector<uint32_t> keys;
    entries.clear();
    keys.clear();
    for (Canvas* c : Registry()) {
        if (!keep(c)) continue;
        const auto begin = static_cast<uint32_t>(keys.size());
        AppendHierarchyKey(c, keys);
        entries.push_back({c, begin, static_cast<uint32_t>(keys.size())});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return std::lexicographical_compare(keys.begin() + a.begin, keys.begin() + a.end, keys.begin() + b.begin,
                                            keys.begin() + b.end);
    });
    out.clear();
    for (const Entry& e : entries) out.push_back(e.canvas);
}

void Canvas::Awake() { EventSystem::Install(); }
