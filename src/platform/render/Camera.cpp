#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"

namespace {
// Enabled cameras on active objects, in the order they were enabled: main() is asked every frame,
// so it must not walk the scene.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}
