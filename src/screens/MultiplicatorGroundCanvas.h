#pragma once
// A world-space canvas of multiplier labels drawn through the main camera.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;

class MultiplicatorGroundCanvas : public Component {
public:
    Ref<Camera> cam;

    void Start() override;
};
