#pragma once
// The caption of the reward button: the level's coins times 5 on a bonus level, else times 3.
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class TapToDoubleButton : public Component {
public:
    SharedInt* variableMoney = &SharedInt::Get("variableMoneyLevel");
    Ref<Text> numberOfCoinsIfIPress;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("numberOfCoinsIfIPress", numberOfCoinsIfIPress);
    }
};
