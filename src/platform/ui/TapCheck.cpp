/*
 * Predicts whether a tap on an object's centre would press its widget, without pressing anything.
 * AimAt rules out causes in order: no rectangle, no widget, a blocked widget, then whatever the
 * hit test finds at that point. The first failure becomes the problem text, and an empty text
 * means the tap would work.
 */
#include "platform/ui/TapCheck.h"

#include <cstdio>

#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace {
std::string Quoted(const SceneObject& obj) { return "\"" + ObjectPath(obj) + "\""; }
}  // namespace

std::string ObjectPath(const SceneObject& obj) {
    std::string path = obj.name;
    for (const Transform* t = obj.transform.parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

TapAim AimAt(const SceneObject& obj) {
    TapAim aim;
    const RectTransform* rt = obj.GetComponent<RectTransform>();
    if (!rt) {
        aim.problem = Quoted(obj) + " is not a UI element";
        return aim;
    }
    aim.point = rt->CanvasRect().center();
    // The nearest widget on or above the object, the same search HitTest makes from a graphic, so
    // the two can be compared directly.
    const Selectable* widget = obj.GetComponentInParent<Selectable>();
    if (!widget) {
        aim.problem = Quoted(obj) + " has no button";
        return aim;
    }
    if (const char* why = widget->BlockReason()) {
        aim.problem = "tap on " + Quoted(*widget->gameObject()) + " not delivered: " + why;
        return aim;
    }
    const Selectable* hit = EventSystem::HitTest(aim.point);
    if (hit == widget) return aim;
    char at[48];
    std::snprintf(at, sizeof at, " at (%.0f, %.0f)", aim.point.x, aim.point.y);
    // A null hit can mean empty space or a graphic with no widget above it; the graphic itself
    // tells which.
    const Graphic* top = EventSystem::RaycastTop(aim.point);
    // Stays false when the tap reaches nothing at all.
    aim.covered = hit || top;
    if (hit) {
        aim.problem = "tap on " + Quoted(obj) + at + " taken by " + Quoted(*hit->gameObject()) + ", which covers it";
    } else if (top) {
        aim.problem = "tap on " + Quoted(obj) + at + " taken by " + Quoted(*top->gameObject()) +
                      ", which covers it and is no button";
    } else {
        aim.problem = "tap on " + Quoted(obj) + at + " reaches nothing: no graphic of it takes touches";
    }
    return aim;
}
