/*
 * Swaps in a private copy before handing out a material, so edits do not reach other renderers.
 */
#include "platform/render/MeshRenderer.h"

Material& MeshRenderer::material() {
    // A null material is replaced by a default one even when ownMaterial_ is set.
    if (!ownMaterial_ || !sharedMaterial) {
        auto copy = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
        copy->name += " (Instance)";
        sharedMaterial = std::move(copy);
        ownMaterial_ = true;
    }
    return *sharedMaterial;
}
