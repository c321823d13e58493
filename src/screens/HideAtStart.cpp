/*
 * Start applies the shared flag rather than a plain off, so a marker that starts after
 * ShowMarkers(true) stays drawn.
 */
#include "screens/HideAtStart.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

void HideAtStart::Start() {
    if (auto* r = GetComponent<MeshRenderer>()) r->SetEnabled(shown_);
}

void HideAtStart::ShowMarkers(bool on) {
    shown_ = on;
    for (HideAtStart* h : World::Get().FindObjectsOfType<HideAtStart>(true))
        if (auto* r = h->GetComponent<MeshRenderer>()) r->SetEnabled(on);
}
