#pragma once
// The kind of a purchasable piece of the zoo map: a bridge or a habitat bought with diamonds, or a
// piece unlocked by a rewarded video. Saved as a 32-bit value of this type.
#include <cstdint>
#include <string>

#include "platform/nrbf/Schema.h"

enum class MapExtensionType : int32_t { Bridge = 0, Habitat = 1, RVUnlock = 2 };

template <>
struct nrbf::EnumName<MapExtensionType> {
    static constexpr const char* value = "MapExtensionType";
};

inline bool IsKnown(MapExtensionType k) {
    return static_cast<int32_t>(k) >= 0 && static_cast<int32_t>(k) <= 2;
}

std::string ToString(MapExtensionType k);
