/*
 * Recomputes, on enable and on every update, whether a listed popup shows, and sets the screen
 * group's interactable flag to the opposite.
 */
#include "screens/ModalPopups.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace {

bool Shows(const SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    // The walk starts at the popup itself and ends at the root. An enabled group that blocks
    // raycasts still counts as showing at alpha 0.02, but not at 0.01.
    for (const Transform* t = &o->transform; t; t = t->parent())
        if (const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
            g && g->enabled() && (!g->blocksRaycasts || g->alpha <= 0.01f))
            return false;
    return true;
}

}  // namespace

bool ModalPopups::AnyShown() const {
    for (const Ref<SceneObject>& p : popups)
        if (Shows(p.get())) return true;
    return false;
}

void ModalPopups::Refresh() {
    if (screen) screen->interactable = !AnyShown();
}

void ModalPopups::OnDisable() {
    // Judged again when the screen shows.
    if (screen) screen->interactable = true;
}
