/*
 * Moves the texture by writing an offset into the material each frame.
 */
#include "runner/TextureScroll.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Random.h"

void TextureScroll::Start() {
    // This is the shared material, so the scroll shows on whatever else uses it.
    if (auto* r = gameObject()->GetComponent<MeshRenderer>()) mat = r->sharedMaterial;
    scrollX = Random::Range(-0.1f, 0.1f);
    scrollY = Random::Range(-0.15f, 0.15f);
}

void TextureScroll::Update() {
    if (!mat) return;
    const float t = static_cast<float>(Time::time);
    // Computed from total time rather than added up: scrollX 0.1 at 20 s gives 2.
    mat->mainTextureOffset = {t * scrollX, t * scrollY};
}
