#pragma once
// A world-space canvas of multiplier labels drawn through the main camera.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Camera;

class MultiplicatorGroundCanvas : public Component {
public:
    Ref<Camera> cam;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("cam", cam);
    }
};
