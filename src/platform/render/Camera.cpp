#include "platform/render/Camera.h"

#include "platform/core/World.h"

Camera* Camera::main() {
    for (Camera* c : World::Get().FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}
