#pragma once
// The time-attack trail: rides at the target's x and z and turns with it, while its height eases
// toward just under the target's. Outside time-attack mode it switches itself off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;

class FollowObjSmooth_Trail : public Component {
public:
    Ref<SceneObject> objectToFollow;  // editor
    float yVelocity = 0;

    void Start() override;
    void LateUpdate() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("objectToFollow", objectToFollow);
    }
};
