/*
 * Finds the corner nearest to the character in one pass over fourCorners, skipping empty entries.
 */
#include "zoo/EvolutionHabitat.h"

#include <glm/geometric.hpp>
#include <limits>

#include "platform/core/SceneObject.h"

glm::vec3 EvolutionHabitat::ReturnClosestPosition(const Transform& player) const {
    const glm::vec3 from = player.position();
    glm::vec3 best = from;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& corner : fourCorners) {
        if (!corner) continue;
        const glm::vec3 p = corner->transform.position();
        // Height counts in this distance, although only the x and z of the winner are returned.
        const float d = glm::distance(p, from);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return {best.x, from.y, best.z};
}
