#pragma once
// A camera: projection settings and the clear colour. main() is the first active, enabled camera
// tagged "MainCamera".
#include "platform/core/Component.h"
#include "platform/render/Color.h"

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    bool clearDepthOnly = false;
    float depth = 0;  // higher draws later

    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
};
