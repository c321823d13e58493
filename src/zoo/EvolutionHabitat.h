#pragma once
// On one look (level) of a habitat: the four points where the character is set down when this look
// appears after a purchase.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class EvolutionHabitat : public Component {
public:
    std::vector<Ref<SceneObject>> fourCorners;  // the corner points

    // The x and z of the corner nearest to `player` with the player's own height; the first of
    // equally near corners wins. The player's position when there is no corner.
    glm::vec3 ReturnClosestPosition(const Transform& player) const;
    void DeclareLinks(LinkList& l) const override {
        l.Required("fourCorners", fourCorners);
    }
};
