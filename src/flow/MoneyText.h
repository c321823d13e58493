#pragma once
// A coin counter on a text: shows its shared variable (normally the wallet) after each change.
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class MoneyText : public Component {
public:
    SharedInt* variableMoney = &SharedInt::Get("variableMoneyGeneral");
    Ref<SceneObject> coin;           // optional coin icon, shown at the first refresh
    bool shoulUpdateAtFirst = true;  // refresh when enabled and at the first frame

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Refresh();
    void DeclareLinks(LinkList& l) const override {
        l.Optional("coin", coin, "optional coin icon, shown at the first refresh");
    }
};
