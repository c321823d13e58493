/*
 * Each call makes one new material and shares it among the ground's renderers; without an
 * enclosing LdPattern, or one with a ground, nothing changes.
 */
#include "runner/LightUp_Ground.h"

#include "platform/render/MeshRenderer.h"
#include "runner/LdPattern.h"

void LightUp_Ground::LightUpGroundObjects() {
    const LdPattern* ld = gameObject()->GetComponentInParent<LdPattern>();
    if (!ld || !ld->ground) return;
    auto mat = Material::Create("LightUp_Ground", colorToAssign);
    for (MeshRenderer* r : ld->ground->GetComponentsInChildren<MeshRenderer>(true)) r->SetSharedMaterial(mat);
}

void LightUp_Ground::Start() {
    if (lightUpAtStart) LightUpGroundObjects();
}
