#pragma once
// The popup screen "NoAdsPopUp": offers the removal of ads with a time-limited bonus. Opened by a
// scene button; its no-thanks becomes usable after a delay.
#include <string>

#include "flow/AState.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class LevelPopUp;
class NoAdsButtonOnPopUp;
class SceneObject;
class WindowToggle;

class NoAdsPopUpState : public AState {
public:
    Ref<SceneObject> noAdsPopUpCanvas, cameraNoAdsPopUpOffer;
    Ref<WindowToggle> offerWindow;
    Ref<LevelPopUp> levelPopUp;
    Ref<NoAdsButtonOnPopUp> noAdsButtonPopUpTimer;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "NoAdsPopUp"; }

private:
    RoutineHandle noThanks_{};
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("noAdsPopUpCanvas", noAdsPopUpCanvas);
        l.Required("cameraNoAdsPopUpOffer", cameraNoAdsPopUpOffer);
        l.Required("offerWindow", offerWindow);
        l.Required("levelPopUp", levelPopUp);
        l.Required("noAdsButtonPopUpTimer", noAdsButtonPopUpTimer);
    }
};
