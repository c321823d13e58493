#pragma once
// The UI's touch routing: the current selection, hit testing of a canvas point to the topmost
// graphic that takes touches, and delivery of a tap to the widget under it.
//
// Points are in canvas units (1080 x 1920, origin bottom-left); the front end scales screen pixels
// to them. Only screen-space canvases with an enabled GraphicRaycaster take touches; higher sort
// orders are on top, and within a canvas later objects in hierarchy order are on top.
#include <glm/glm.hpp>

class Graphic;
class SceneObject;
class Selectable;

class EventSystem {
public:
    // The object of the widget pressed last (or set by code); empty once that object is destroyed.
    static SceneObject* currentSelectedObject();
    static void SetSelectedGameObject(SceneObject* obj);

    // The topmost graphic under p that takes touches, or nullptr.
    static Graphic* RaycastTop(const glm::vec2& p);
    // The widget that would receive a tap at p: the first one on or above the topmost graphic.
    static Selectable* HitTest(const glm::vec2& p);
    // Delivers a tap at p; true when a widget took it under the press rules.
    static bool Tap(const glm::vec2& p);

    // Hooks the tap recognition into the frame's input step (once per process).
    static void Install();
};
