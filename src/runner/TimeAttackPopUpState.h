#pragma once
// The time-attack entry screen "TimeAttackPopUp": shows the current time-attack level over the
// number of levels; its button turns the mode on and loads the scene again into a time-attack level.
#include "platform/core/Links.h"
#include <string>

#include "flow/AState.h"
#include "platform/core/Ref.h"

class SceneObject;
class Text;
class TimeAttackManager;

class TimeAttackPopUpState : public AState {
public:
    Ref<SceneObject> popUpCanvas;
    Ref<Text> progressionTALevel;
    Ref<TimeAttackManager> attackManager;

    void DeclareLinks(LinkList& l) const override {
        l.Required("popUpCanvas", popUpCanvas);
        l.Required("progressionTALevel", progressionTALevel);
        l.Required("attackManager", attackManager);
    }

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "TimeAttackPopUp"; }

    void GoToTimeAttackChallenge();
};
