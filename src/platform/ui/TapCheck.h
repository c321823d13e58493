#pragma once
// A finger's tap on a widget named by its object: it lands on the centre of the object's rectangle
// and goes through the hit test like any touch, so a widget that is covered, hidden or switched off
// cannot be pressed this way. Test drivers and scripts aim with it before they tap.
#include <string>

#include <glm/glm.hpp>

class SceneObject;

struct TapAim {
    glm::vec2 point{0};   // where the finger lands, in canvas units
    std::string problem;  // why that tap would not press the object's widget; empty when it would
    bool covered = false; // the problem is another object over the widget's middle
};

// Aims at the widget on `obj` (or the nearest one above it, as a touch on it would reach).
TapAim AimAt(const SceneObject& obj);

// "Canvas/Menu/PlayButton": the names from the root down.
std::string ObjectPath(const SceneObject& obj);
