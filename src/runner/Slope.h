#pragma once
// A slope piece: the character glides from one end to the other; pucks placed on it are tilted.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Slope : public Component {
public:
    Ref<SceneObject> slopeUp, slopeDown;
    int layerMaskSlope = 0;  // editor
    glm::quat rotationUp{1, 0, 0, 0};
    Ref<SceneObject> raycastOrigin;  // editor
    float slopeAngle = 0;            // editor, degrees

    // Shows both end objects once the level is built.
    void ActivateColliders();
    void Awake() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("slopeUp", slopeUp);
        l.Required("slopeDown", slopeDown);
        l.Required("raycastOrigin", raycastOrigin);
    }
};
