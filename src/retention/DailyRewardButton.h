#pragma once
// The home screen's daily-reward button: its badge shows while today's tile is still to be claimed.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;

class DailyRewardButton : public Component {
public:
    Ref<SceneObject> pastille;
    bool testDays = false;
    int32_t numberOfDays = 0;
    int32_t todayDayOfTheYear = 0;
    int32_t lastDate = 0;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("pastille", pastille);
    }
};
