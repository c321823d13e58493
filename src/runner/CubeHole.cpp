/*
 * Puts one shared material on both renderers, skipping either if unset.
 */
#include "runner/CubeHole.h"

#include "platform/render/MeshRenderer.h"

void CubeHole::ApplyMaterial(const std::shared_ptr<Material>& mat) {
    if (coverMeshRend) coverMeshRend->SetSharedMaterial(mat);
    if (meshRenderer) meshRenderer->SetSharedMaterial(mat);
}
