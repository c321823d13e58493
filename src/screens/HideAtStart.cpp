#include "screens/HideAtStart.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

void HideAtStart::Start() {
    if (auto* r = GetComponent<MeshRenderer>()) r->SetEnabled(false);
}
