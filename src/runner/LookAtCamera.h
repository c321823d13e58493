#pragma once
// A billboard: turns its object towards the main camera every frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LookAtCamera : public Component {
public:
    Transform* cam = nullptr;  // the main camera's, at the first frame

    void Start() override;
    void Update() override;

private:
    Ref<Component> camera_;  // keeps `cam` from outliving its camera
};
