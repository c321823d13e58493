/*
 * Declares a state that acts only on entry and exit; its Tick is empty, so nothing runs per frame.
 */
#pragma once
// "RewardPopUp": the popup shown after the debug bundle purchase.
#include "flow/AState.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class RewardPopUpState : public AState {
public:
    // Listed as a required link, yet Enter and Exit still skip it when empty.
    Ref<SceneObject> popUpRewardCanvas;

    void Enter(AState*) override;
    void Exit(AState*) override;
    void Tick() override {}
    std::string GetName() const override { return "RewardPopUp"; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("popUpRewardCanvas", popUpRewardCanvas);
    }
};
