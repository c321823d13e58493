#pragma once
// PuckPlacerMini: drops a 5 x 5 patch of pucks on the floor around it (the boss fight's bombs, the
// start pads of the road's levels).
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class ThemeManager;

class PuckPlacerMini : public Component {
public:
    Template puck, objToSpawn;
    glm::vec3 gridBottomLeftPoint{0.0f};
    int puckRows = 0, puckColumns = 0;
    float puckSpacing = 1;
    glm::vec3 puckOffsetFromGround{0.0f};
    Template startCountdownCollider;
    Ref<ThemeManager> themeManager;
    float gradientPickedColorTime = 0.1f;
    bool useGradient = false;

    static constexpr int kPuckModel = 29;

    void Start() override;
    // The debug key Space (routed in debug builds only) drops a patch.
    void Update() override;
    // Called by the boss's bomb, and by the debug key that drops pucks.
    int SpawnPucksBoss();
    void PlacePuck(const glm::vec3& position);
    void DeclareLinks(LinkList& l) const override {
        l.Required("themeManager", themeManager);
    }
};
