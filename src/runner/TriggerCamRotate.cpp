/*
 * Looks up the main camera once at start, overwriting the linked cam, and logs whether one was
 * found.
 */
#include "runner/TriggerCamRotate.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

void TriggerCamRotate::Start() {
    cam = Camera::main();
    if (cam)
        Log::Info("TRIGGER CAM ROTATE active on object ", gameObject()->name);
    else
        Log::Error("TRIGGER CAM ROTATE Could not find main camera");
}
