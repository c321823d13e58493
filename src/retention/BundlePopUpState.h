#pragma once
// The seasonal bundle popup "BundlePopUp". While it is the current state it listens for the
// bundle bought through the store and then shows its reward panel; closing returns to the shop it
// came from, else to the home screen.
#include "flow/AState.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class BundlePopUpState : public AState {
public:
    Ref<SceneObject> popUpBundleCanvas, popUpBundle, popUpNormal, popUpReward, connectingPanel;
    Ref<AState> fromState;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "BundlePopUp"; }

    void ClosePopUp();
    void OpennPanelConnectingToStore();
    void OnBundleBought();

private:
    Routine ConnectingToStore();
    int boughtListener_ = 0;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("popUpBundleCanvas", popUpBundleCanvas);
        l.Required("popUpBundle", popUpBundle);
        l.Required("popUpNormal", popUpNormal);
        l.Required("popUpReward", popUpReward);
        l.Required("connectingPanel", connectingPanel);
        l.Optional("fromState", fromState, "the screen it was opened from, taken as it opens");
    }
};
