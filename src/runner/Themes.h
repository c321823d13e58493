#pragma once
// One colour theme of a level: the five shared colours (red, green, blue, alpha).
#include <glm/glm.hpp>

struct Themes {
    glm::vec4 ground{0, 0, 0, 1};
    glm::vec4 walls{0, 0, 0, 1};
    glm::vec4 arrow{0, 0, 0, 1};
    glm::vec4 puck{0, 0, 0, 1};
    glm::vec4 endWalls{0, 0, 0, 1};
};
