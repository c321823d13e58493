#pragma once
// The zoo map's small popup state "ZooMapPopUp": shows its canvas while it is current.
#include "platform/core/Links.h"
#include "flow/AState.h"
#include "platform/core/Ref.h"

class PopUpZooMapState : public AState {
public:
    Ref<SceneObject> popUpCanvas;

    void DeclareLinks(LinkList& l) const override { l.Required("popUpCanvas", popUpCanvas); }

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "ZooMapPopUp"; }

    void OnOpenPopUpBridge(int idBridge);
};
