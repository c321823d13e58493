#pragma once
// Opens and closes a popup window: turning it on shows the window object, off hides it.
// The window is the toggle's own object unless another is set.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class WindowToggle : public Component {
public:
    Ref<SceneObject> window;

    bool isOn() const { return target()->activeSelf(); }
    void TurnOn() { target()->SetActive(true); }
    void TurnOff() { target()->SetActive(false); }
    void Toggle() { target()->SetActive(!isOn()); }

private:
    SceneObject* target() const { return window ? window.get() : gameObject(); }
};
