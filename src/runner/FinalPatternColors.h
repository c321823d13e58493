#pragma once
// Colours of the final line's bonus rooms: each material takes the colour at its index.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Material.h"

struct FinalPatternColors {
    std::vector<Color> bonusColor;
    std::vector<std::shared_ptr<Material>> bonusMat;

    void Apply() const {
        const size_t n = std::min(bonusColor.size(), bonusMat.size());
        for (size_t i = 0; i < n; ++i)
            if (bonusMat[i]) bonusMat[i]->color = bonusColor[i];
    }
};
