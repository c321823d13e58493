#pragma once
// Developer button: switches the daily missions experiment flag between 0 and 1 until the next
// ready call of the publisher SDK writes it again.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class ABtestMissionCHEAT : public Component {
public:
    Ref<Text> textAbTest;

    void ToggleAbTestOnOff();
};
