#pragma once
// Sets the strength of the shadows of the light on its object, at the first frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/core/Links.h"

class TweakLightSettings : public Component {
public:
    Ref<Light> mylight;
    float shadowStrength = 1;
    void Start() override {
        mylight = gameObject()->GetComponent<Light>();
        if (mylight) mylight->shadowStrength = shadowStrength;
    }
    void DeclareLinks(LinkList& l) const override {
        l.Optional("mylight", mylight, "state of the play, set while it runs");
    }
};
