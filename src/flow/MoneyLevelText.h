#pragma once
// A level-coin counter on a text: shows its shared variable (normally the level coins).
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"

class MoneyLevelText : public Component {
public:
    SharedInt* variableMoney = &SharedInt::Get("variableMoneyLevel");

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};
