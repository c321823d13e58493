#pragma once
// The diamond boost's button is offered only while some bought habitat produces: a video that
// speeds up nothing would cost the player an ad for no reward. It looks again each time a
// producer's rate changes.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class BoostButtonSwitch : public Component {
public:
    Ref<SceneObject> button;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Refresh();
    // Whether any producer in the scene has animals to make diamonds.
    static bool SomethingProduces();
    void DeclareLinks(LinkList& l) const override {
        l.Required("button", button);
    }
};
