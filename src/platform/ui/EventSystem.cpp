/*
 * Finds the graphic drawn on top at a canvas point and passes a frame's tap to the widget that
 * owns it. RaycastTops goes through the touchable canvases in drawing order and Visit descends
 * each one; later hits overwrite earlier ones, so what is left in a slot is topmost. The
 * single-point and many-point tests share that walk, and Tap adds the press. The selection is one
 * process-wide reference, which Selectable::Press sets through SetSelectedGameObject.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/ComponentCast.h"
#include "platform/core/Ref.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace {

Ref<SceneObject>& Selected() {
    static Ref<SceneObject> selected;
    return selected;
}

// One enabled group that does not block is enough to say no; a disabled group has no say.
bool BlocksRaycasts(const SceneObject* obj) {
    for (const auto& c : obj->components())
        if (auto* g = ComponentAs<CanvasGroup>(c.get()); g && g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

// Depth-first in hierarchy order, so the last hit is the topmost. Nested canvases are visited as
// canvases of their own and skipped here. Each point keeps its own topmost graphic.
void Visit(const SceneObject* obj, std::span<const glm::vec2> points, bool isRoot, std::span<Graphic*> top) {
    if (!obj->activeInHierarchy()) return;
    if (!isRoot && obj->GetComponent<Canvas>()) return;
    // Leaves the whole subtree out, so a blocking group deeper down cannot win touches back.
    if (!BlocksRaycasts(obj)) return;
    for (const auto& c : obj->components()) {
        auto* g = ComponentAs<Graphic>(c.get());
        if (!g || !g->enabled() || !g->raycastTarget) continue;
        const RectTransform* rt = obj->GetComponent<RectTransform>();
        if (!rt) continue;
        // A graphic shrunk to nothing (scaled to 0 while it waits to show) takes no touch.
        const Rect r = rt->CanvasRect();
        // Rect::Contains counts the edges as inside, so without this an empty rectangle would
        // still be hit at its own position.
        if (r.size().x <= 0 || r.size().y <= 0) continue;
        for (size_t i = 0; i < points.size(); ++i)
            if (r.Contains(points[i])) top[i] = g;
    }
    // Children come after the object's own graphics, so a label inside a button overwrites the
    // button's image.
    for (Transform* child : obj->transform.children()) Visit(child->gameObject(), points, false, top);
}

// Visit starts afresh at a nested canvas and would miss the groups above it. The canvas object's
// own groups are left to Visit.
bool UnderNonBlockingGroup(const SceneObject* obj) {
    for (const Transform* t = obj->transform.parent(); t; t = t->parent())
        if (!BlocksRaycasts(t->gameObject())) return true;
    return false;
}

}  // namespace

SceneObject* EventSystem::currentSelectedObject() { return Selected().get(); }
void EventSystem::SetSelectedGameObject(SceneObject* obj) {
    // Makes sure the reset that clears the selection is registered before there is a selection to
    // clear.
    Install();
    Selected().Reset(obj);
}

namespace {

bool TakesTouches(const Canvas* c) {
    if (!c->gameObject()->activeInHierarchy() || !c->enabled() || c->renderMode == Canvas::RenderMode::WorldSpace)
        return false;
    auto* r = c->GetComponent<GraphicRaycaster>();
    return r && r->enabled() && !UnderNonBlockingGroup(c->gameObject());
}

// The canvases that take touches, in the order they draw. The list is kept from call to call,
// so a touch allocates nothing once it has grown.
const std::vector<Canvas*>& TouchCanvases() {
    // Each call refills this same list, so the returned reference shows the latest call's
    // canvases.
    static std::vector<Canvas*> out;
    Canvas::InDrawingOrder(TakesTouches, out);
    return out;
}

void RaycastTops(std::span<const glm::vec2> points, std::span<Graphic*> top) {
    std::fill(top.begin(), top.end(), nullptr);
    for (Canvas* c : TouchCanvases()) Visit(c->gameObject(), points, true, top);
}

}  // namespace

Graphic* EventSystem::RaycastTop(const glm::vec2& p) {
    Graphic* top = nullptr;
    RaycastTops({&p, 1}, {&top, 1});
    return top;
}

Selectable* EventSystem::HitTest(const glm::vec2& p) {
    Graphic* g = RaycastTop(p);
    return g ? g->gameObject()->GetComponentInParent<Selectable>() : nullptr;
}

std::vector<Selectable*> EventSystem::HitTestAll(const std::vector<glm::vec2>& points) {
    std::vector<Selectable*> out;
    out.reserve(points.size());
    // A point that hits nothing keeps a null slot, which holds the results in step with the
    // points.
    std::vector<Graphic*> tops(points.size());
    RaycastTops(points, tops);
    for (Graphic* g : tops) out.push_back(g ? g->gameObject()->GetComponentInParent<Selectable>() : nullptr);
    return out;
}

bool EventSystem::Tap(const glm::vec2& p) {
    Selectable* s = HitTest(p);
    return s && s->Press();
}

void EventSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Statics::Register([] { Selected().Reset(); });
    Input::Install();
    World::Get().AddHook(World::Step::Input, [] {
        if (Input::TapThisFrame()) Tap(Input::TapPosition());
    });
}
