#pragma once
// How many pucks a multiplier gate adds (positive) or removes (negative) for a stack count that
// includes the character's holder. int32 arithmetic wraps as the stored numbers do.
#include <cstdint>

#include "runner/MultiplierType.h"

struct GateArithmetic {
    static int32_t PucksToAddOrSubstract(MultiplierType type, int32_t number, int32_t count);
};
