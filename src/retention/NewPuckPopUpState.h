#pragma once
// The free-puck popup "NewPuckPopup", opened after levels ending in 8: gives the next puck of the
// free-puck queue as it opens (unlocked, selected and saved before the player acts), then goes on
// to the next level. An empty queue goes on at once.
#include "flow/AState.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class Button;
class Text;
class WindowToggle;

class NewPuckPopUpState : public AState {
public:
    SharedObjectList* gameObjectsPuck = &SharedObjectList::Get("gameObjectPuck");  // not used
    SharedInt* selectionnedPuck = &SharedInt::Get("selectionnedPuck");
    SharedFlagList* unlockBoolPuckVariable = &SharedFlagList::Get("unlockedPucks");
    Ref<SceneObject> noThanksButtonText, panel;
    Ref<Text> text_noThanksTapToContinue;
    Ref<Button> noThanksButton;
    Ref<SceneObject> newPuckPopUpCanvas, cameraNewPuckPopup;
    Ref<WindowToggle> offerWindow;

    void Enter(AState* from) override;
    void Exit(AState*) override {}
    void Tick() override {}
    std::string GetName() const override { return "NewPuckPopup"; }

    void GotoNextLevel();
    void ClosePopUp();
    void UpdateModel();
    void UnlockNewPuck(int id);

private:
    Routine ShowNoThanks();
    Routine Coroutine_ClosePopUp();
    void StartClosing();
    bool closing_ = false;  // the next level is asked for once, whatever is tapped meanwhile
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("noThanksButtonText", noThanksButtonText);
        l.Required("panel", panel);
        l.Required("text_noThanksTapToContinue", text_noThanksTapToContinue);
        l.Required("noThanksButton", noThanksButton);
        l.Required("newPuckPopUpCanvas", newPuckPopUpCanvas);
        l.Required("cameraNewPuckPopup", cameraNewPuckPopup);
        l.Required("offerWindow", offerWindow);
    }
};
