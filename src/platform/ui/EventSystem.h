#pragma once
// The UI's touch routing: the current selection, hit testing of a canvas point to the topmost
// graphic that takes touches, and delivery of a tap to the widget under it.
//
// Points are in canvas units (1080 x 1920, origin bottom-left); the front end scales screen pixels
// to them. Only screen-space canvases with an enabled GraphicRaycaster take touches; higher sort
// orders are on top, and within a canvas later objects in hierarchy order are on top.
#include <vector>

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
    // HitTest at many points in one walk over the canvases (what a check of every button's centre
    // needs each frame): the widget for each point, in the points' order.
    static std::vector<Selectable*> HitTestAll(const std::vector<glm::vec2>& points);
    // Delivers a tap at p; true when a widget took it under the press rules.
    static bool Tap(const glm::vec2& p);

    // Hooks the tap recognition into the frame's input step (once per process).
    static void Install();
};
