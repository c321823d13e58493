#pragma once
// The home screen's mission button: its "new" badge shows when a new day's missions were drawn.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;

class DailyMissionButton : public Component {
public:
    Ref<SceneObject> pastilleNew;

    void OnEnable() override;
    void OnDisable() override;
    void TogglePastilleNewOnOFF(bool on);
    void DeclareLinks(LinkList& l) const override {
        l.Required("pastilleNew", pastilleNew);
    }
};
