#pragma once
// The new-skin offer popup "NewSkinOffer", opened after levels ending in 1, 3 or 9. It always ends
// in the next level; an empty offer queue goes on at once.
#include "flow/AState.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class GaugeNewSkin;
class NewSkinOffer;
class WindowToggle;

class NewSkinOfferState : public AState {
public:
    Ref<SceneObject> newSkinOfferCanvas, cameraNewSkinOffer;
    Ref<NewSkinOffer> skinOffer;
    Ref<GaugeNewSkin> gaugeNewSkin;
    Ref<WindowToggle> offerWindow;
    Ref<SceneObject> treasureChest;  // hidden while the offer shows

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "NewSkinOffer"; }

    void GotoNextLevel();

private:
    bool closing_ = false;  // the next level is asked for once, however often the control is tapped
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("newSkinOfferCanvas", newSkinOfferCanvas);
        l.Required("cameraNewSkinOffer", cameraNewSkinOffer);
        l.Required("skinOffer", skinOffer);
        l.Required("gaugeNewSkin", gaugeNewSkin);
        l.Required("offerWindow", offerWindow);
        l.Optional("treasureChest", treasureChest, "hidden while the offer shows");
    }
};
