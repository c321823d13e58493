/*
 * Turns a health fraction into fill and colour, and copies the main camera's rotation each late
 * update.
 */
#include "runner/HealthBar.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

void HealthBar::Start() {
    cameraTrans = Camera::main();
    if (auto* canvas = GetComponent<Canvas>()) canvas->worldCamera = cameraTrans;
}

void HealthBar::LateUpdate() {
    // Copying the rotation keeps the bar parallel to the view, wherever it stands on screen.
    if (Camera* cam = cameraTrans.get()) transform().SetRotation(cam->transform().rotation());
}

void HealthBar::UpdateHealthBar(float percentageLeft) {
    Image* image = healthBarImage.get();
    if (!image) return;
    // Clamped first: 1.3 fills and colours as 1.
    const float f = Scalar::Clamp01(percentageLeft);
    image->SetFillAmount(f);
    image->color = colorHealthBar.Evaluate(f);
}
