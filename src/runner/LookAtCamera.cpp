/*
 * Looks up the main camera once, at Start, then aims at its current position on each Update.
 */
#include "runner/LookAtCamera.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void LookAtCamera::Start() {
    Camera* c = Camera::main();
    camera_ = c;
    cam = c ? &c->transform() : nullptr;
}

void LookAtCamera::Update() {
    if (!camera_) return;
    transform().LookAt(cam->position());
}
