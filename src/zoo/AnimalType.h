#pragma once
// Which animal: the species of a freed animal and the species living in a habitat. `none` marks a
// habitat no species has claimed yet. Saved as a 32-bit value of this type.
#include <cstdint>
#include <string>

#include "platform/nrbf/Schema.h"

enum class AnimalType : int32_t {
    none = 0,
    Alpaca = 1,
    Cow = 2,
    Flamingo = 3,
    Giraffe = 4,
    Goat = 5,
    Gorilla = 6,
    Horse = 7,
    Kangaroo = 8,
    Pig = 9,
    Rabbit = 10,
    Tiger = 11,
    Turtle = 12,
};

template <>
struct nrbf::EnumName<AnimalType> {
    static constexpr const char* value = "AnimalType";
};

inline bool IsKnown(AnimalType t) {
    return static_cast<int32_t>(t) >= 0 && static_cast<int32_t>(t) <= 12;
}

// The value's name as logs and texts spell it; a value outside the type prints as its number.
std::string ToString(AnimalType t);
