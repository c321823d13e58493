/*
 * Checks the conditions for a press, from the object up through its canvas groups, and delivers it
 * only when none objects.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the widget itself, so a group on its own object counts too.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

const char* Selectable::BlockReason() const {
    if (!gameObject()->activeInHierarchy()) return "object is inactive in the hierarchy";
    if (!enabled()) return "component is disabled";
    if (!IsInteractable()) return "not interactable";
    return nullptr;
}

bool Selectable::Press() {
    if (BlockReason()) return false;
    // Selected first, so OnPress already sees this widget as the current selection.
    EventSystem::SetSelectedGameObject(gameObject());
    OnPress();
    return true;
}
