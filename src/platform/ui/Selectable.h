#pragma once
// Base of the widgets a touch can press (buttons, toggles, sliders). A press is delivered only
// while the object is active in the hierarchy, the component enabled and the widget interactable
// (its own flag and every canvas group above it).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Graphic;

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the image a button tints; optional

    // Interactable, and not under a group that is not.
    bool IsInteractable() const;
    // Why a press would not be delivered, or nullptr when it would.
    const char* BlockReason() const;
    // A touch released on the widget: delivered under the rules above, with the widget's object the
    // current selection. Returns whether it was delivered.
    bool Press();

protected:
    virtual void OnPress() {}
};
