#pragma once
// The settings screen "Settings": shows its canvas and hides the swipe area while it is current.
#include "platform/core/Links.h"
#include "flow/AState.h"
#include "platform/core/Ref.h"

class SettingsState : public AState {
public:
    Ref<SceneObject> settingsCanvas;
    Ref<SceneObject> directionsSwipe;

    void DeclareLinks(LinkList& l) const override {
        l.Required("settingsCanvas", settingsCanvas);
        l.Required("directionsSwipe", directionsSwipe);
    }

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "Settings"; }
};
