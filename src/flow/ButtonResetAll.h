#pragma once
// The hidden button of the home screen: enough taps open the developer menu, two open the debug
// panel (both on one counter); ResetAll puts the player back on level 1.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class ButtonResetAll : public Component {
public:
    int numberOfTouch = 0;
    int tapsNeeded = 5;
    Ref<SceneObject> panelDebug;

    void Start() override { numberOfTouch = 0; }
    void AddTouch();
    void AddTouchPanelDebug();
    void ResetAll();
    void DeclareLinks(LinkList& l) const override {
        l.Required("panelDebug", panelDebug);
    }
};
