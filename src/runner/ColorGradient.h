#pragma once
// A colour gradient: keys sorted by time in [0, 1], blended linearly; clamps outside its keys.
#include <vector>

#include <glm/glm.hpp>

struct ColorGradient {
    struct Key {
        float time;
        glm::vec4 color;
    };
    std::vector<Key> keys;

    glm::vec4 Evaluate(float t) const {
        if (keys.empty()) return {1, 1, 1, 1};
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
                return glm::mix(keys[i - 1].color, keys[i].color, f);
            }
        return keys.back().color;
    }
};
