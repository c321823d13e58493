#pragma once
// A trigger left in some scenes: it only reports at its first frame whether a main camera exists.
// Entering or leaving it does nothing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Camera;

class TriggerCamRotate : public Component {
public:
    Ref<Camera> cam;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("cam", cam);
    }
};
