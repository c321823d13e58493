#pragma once
// The new-skin offer popup's content: the next skin of the offer queue turning above the gauge,
// the boost button (once per showing), the claim button once the gauge is full, and the decline.

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class Button;
class GaugeNewSkin;
class WindowToggle;

class NewSkinOffer : public Component {
public:
    static inline Event<> OnRVClaimSkinWatched;

    SharedObjectList* gameObjectsSkin = &SharedObjectList::Get("gameObjectsSkin");  // not used
    SharedInt* selectionnedSkin = &SharedInt::Get("selectionnedSkin");
    SharedFlagList* unlockBoolSkinsVariable = &SharedFlagList::Get("unlockedSkins");
    SharedFlagList* shadowsRejectedBool = &SharedFlagList::Get("shadowsRejected");
    Ref<SceneObject> panel, buttonRVSkinOffer, addPercentageButton;
    Ref<SceneObject> glow;
    Ref<WindowToggle> skinOfferWindow;
    int indexModelToOffer = 0;  // not used
    bool addPercentAlreadyPressed = false;
    bool skinJustClaimed = false;
    Ref<Button> noThanksButton;
    int index_NextShadowSkin = 0;  // not used
    Ref<GaugeNewSkin> gaugeScript;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Takes the offer queue's first skin as the skin shown (the popup's picture draws it), or goes
    // on to the next level when the queue is empty.
    void UpdateModel();
    int shownSkinId() const { return shownSkinId_; }
    void UnlockNewSkinOffer();
    void LoseShadowSkin();
    void RVWatchUnlockSkin();
    void addPercentPressed() { addPercentAlreadyPressed = true; }
    void OnGaugeFull();
    void OnGaugeNotFull();
    Routine ShowNoThanks();
    Routine Coroutine_ClosePopUp();
    void ClosePopUp();
    void OpenPanel();

private:
    int gaugeFullListener_ = 0, gaugeNotFullListener_ = 0;
    int shownSkinId_ = -1;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("panel", panel);
        l.Required("buttonRVSkinOffer", buttonRVSkinOffer);
        l.Required("addPercentageButton", addPercentageButton);
        l.Required("glow", glow);
        l.Required("skinOfferWindow", skinOfferWindow);
        l.Required("noThanksButton", noThanksButton);
        l.Required("gaugeScript", gaugeScript);
    }
};
