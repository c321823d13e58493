#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/ui/EventSystem.h"

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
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

void Canvas::Awake() { EventSystem::Install(); }
