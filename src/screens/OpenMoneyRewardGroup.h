#pragma once
// Shows the money reward group once the victory count-up has finished.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;

class OpenMoneyRewardGroup : public Component {
public:
    Ref<SceneObject> moneyRewardGroup;

    void OnEnable() override;
    void OnDisable() override;
    void OnScoreUpdated();
    void DeclareLinks(LinkList& l) const override {
        l.Required("moneyRewardGroup", moneyRewardGroup);
    }
};
