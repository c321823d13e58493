#pragma once
// Developer panel control: moves the time-attack level within its range and tells the panel.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class TimeAttackCheat : public Component {
public:
    static inline Event<> OnChangingTimeAttackLevelCheatCode;

    void AddToTimeAttackLevel(int addamount);
};
