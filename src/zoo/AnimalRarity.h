#pragma once
// How rare a freed animal is. Saved as a 32-bit value of this type.
#include <cstdint>
#include <string>

#include "platform/nrbf/Schema.h"

enum class AnimalRarity : int32_t { common = 0, rare = 1, epic = 2 };

template <>
struct nrbf::EnumName<AnimalRarity> {
    static constexpr const char* value = "AnimalRarity";
};

inline bool IsKnown(AnimalRarity r) {
    return static_cast<int32_t>(r) >= 0 && static_cast<int32_t>(r) <= 2;
}

std::string ToString(AnimalRarity r);
