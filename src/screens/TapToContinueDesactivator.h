#pragma once
// Ignores taps on a button for a few seconds, so a tap meant for the screen before does not land
// on it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Button;

class TapToContinueDesactivator : public Component {
public:
    Ref<Button> button;
    void DeclareLinks(LinkList& l) const override {
        l.Required("button", button);
    }
    float seconds = 1;
    // Bound to the moment its object shows: each time it is shown the button waits again.
    bool whenShown = false;

    void DesactivateForXSecond();
    void OnEnable() override;
    // Hidden while it waits (its routine ends with it), it gives the button back at once.
    void OnDisable() override;

private:
    Routine ReactivateLater();
    bool waiting_ = false;
};
