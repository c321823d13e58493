#pragma once
// Hole tile: filled once by a puck from the stack on contact; an empty hole stops a slide.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Material;
class MeshRenderer;

class CubeHole : public Component {
public:
    float multiplicateur = 1;  // editor; the final line sets its room's
    Ref<MeshRenderer> coverMeshRend, meshRenderer;  // editor
    bool isAlreadyTrigger = false;

    void ApplyMaterial(const std::shared_ptr<Material>& mat);
    void DeclareLinks(LinkList& l) const override {
        l.Required("coverMeshRend", coverMeshRend);
        l.Required("meshRenderer", meshRenderer);
    }
};
