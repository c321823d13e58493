#pragma once
// A colour gradient: keys at times in [0, 1], blended linearly; outside the keys the end colours hold.
#include <vector>

#include "platform/render/Color.h"

struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;  // in time order

    Color Evaluate(float t) const;
};
