#pragma once
// Sets the strength of the shadows of the light on its object, at the first frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"

class TweakLightSettings : public Component {
public:
    Ref<Light> mylight;
    float shadowStrength = 1;
    void Start() override {
        mylight = gameObject()->GetComponent<Light>();
        if (mylight) mylight->shadowStrength = shadowStrength;
    }
};
