/*
 * Gives an object a see-through box in one shared material, sized in the object's own space and
 * casting no shadow, and adds the component that hides it once the object runs.
 */
#include "content/TriggerMarkers.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "screens/HideAtStart.h"

namespace content {

void MarkTrigger(SceneObject* o, glm::vec3 center, glm::vec3 size) {
    static const Color kMarker(1.0f, 0.2f, 0.8f, 0.35f);  // translucent magenta: no tile has it
    auto material = Material::Shared(kTriggerMarkerMaterial);
    material->color = kMarker;
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    r->castShadows = false;
    r->meshCenter = center;
    r->meshSize = size;
    o->AddComponent<HideAtStart>();
}

}  // namespace content
