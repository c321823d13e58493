#pragma once
// The bonus-level offer "NewLevelBonusOffer", opened by the victory screen: its canvas, camera and
// window, with a no-thanks button that opens a moment after the popup.
#include <string>

#include "flow/AState.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Canvas;
class LevelPopUp;
class SceneObject;
class WindowToggle;

class NewLevelBonusOfferState : public AState {
public:
    Ref<Canvas> newBonusLevelCanvas;
    Ref<SceneObject> cameraLevelBonusOffer;
    Ref<WindowToggle> offerWindow;
    Ref<LevelPopUp> levelPopUp;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "NewLevelBonusOffer"; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("newBonusLevelCanvas", newBonusLevelCanvas);
        l.Optional("cameraLevelBonusOffer", cameraLevelBonusOffer,
                   "the offer shows no model: the canvas draws it over the level, with no camera of its own");
        l.Required("offerWindow", offerWindow);
        l.Required("levelPopUp", levelPopUp);
    }
};
