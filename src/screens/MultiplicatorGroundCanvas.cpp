/*
 * Hands the main camera to the canvas at start, replacing whatever camera was linked.
 */
#include "screens/MultiplicatorGroundCanvas.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

void MultiplicatorGroundCanvas::Start() {
    cam = Camera::main();
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->worldCamera = cam;
}
