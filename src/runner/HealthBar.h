#pragma once
// A world-space fill bar that faces the camera; its colour follows a gradient of the fill.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Gradient.h"
#include "platform/core/Links.h"

class Image;
class Camera;

class HealthBar : public Component {
public:
    Gradient colorHealthBar;
    Ref<Image> healthBarImage;
    Ref<Camera> cameraTrans;

    void Start() override;
    void LateUpdate() override;
    // percentageLeft is the fraction of health left, 0..1.
    void UpdateHealthBar(float percentageLeft);
    void DeclareLinks(LinkList& l) const override {
        l.Required("healthBarImage", healthBarImage);
        l.Required("cameraTrans", cameraTrans);
    }
};
