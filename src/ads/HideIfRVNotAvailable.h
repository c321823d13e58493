#pragma once
// Keeps a rewarded-video button disabled, with a "no video" panel over it, until the ad network has
// a video available; from then on the button stays enabled for the rest of the scene.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Button;
class SceneObject;

class HideIfRVNotAvailable : public Component {
public:
    bool available = false;
    Ref<Button> buttonToDesactivate;
    Ref<SceneObject> panelNoADs;

    void Start() override;

private:
    Routine CheckAvailability();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("buttonToDesactivate", buttonToDesactivate);
        l.Required("panelNoADs", panelNoADs);
    }
};
