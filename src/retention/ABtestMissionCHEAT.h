#pragma once
// Developer button: switches the daily missions experiment flag between 0 and 1 until the next
// ready call of the publisher SDK writes it again.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class ABtestMissionCHEAT : public Component {
public:
    Ref<Text> textAbTest;

    void ToggleAbTestOnOff();
    void DeclareLinks(LinkList& l) const override {
        l.Required("textAbTest", textAbTest);
    }
};
