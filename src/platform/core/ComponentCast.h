#pragma once
// ComponentAs<T>(c): dynamic_cast<T*>(c) with the answer kept per component class. Finds and
// GetComponent ask every component of a scene, and a dynamic_cast that fails compares type names
// along the class's bases; a class's answer never changes (T sits at the same offset in every object
// of that class), so it is worked out once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace component_class {
// A small number for each component class, given as its first component is added.
uint32_t Next();
template <class T>
uint32_t IndexOf() {
    static const uint32_t index = Next();
    return index;
}
}  // namespace component_class

template <class T>
T* ComponentAs(Component* c) {
    constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotT = PTRDIFF_MIN + 1;
    static std::vector<std::ptrdiff_t> offsets;  // by class index: where T lies from the Component
    const uint32_t k = c->classIndex();
    if (k == 0) return dynamic_cast<T*>(c);
    if (k >= offsets.size()) offsets.resize(k + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[k];
    if (offset == kUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotT;
    }
    return offset == kNotT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
