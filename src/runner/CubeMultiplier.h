#pragma once
// Multiplier gate: multiplies, adds to, subtracts from or divides the stack count.
#include <cstdint>

#include "platform/core/Component.h"
#include "runner/MultiplierType.h"

class CubeMultiplier : public Component {
public:
    MultiplierType multiplierType = MultiplierType::multiply;  // editor
    int32_t number = 0;                                        // editor

    // Pucks to add (positive) or remove (negative) for a stack count that includes the holder.
    int32_t ReturnNumberOfTileToAddOrSubstract(int32_t numberOfPuck) const;
    // "x", "+", "-" or "/" followed by the number.
    std::string DisplayText() const;
    bool IsPositive() const { return multiplierType == MultiplierType::multiply || multiplierType == MultiplierType::add; }
};
