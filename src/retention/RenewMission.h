#pragma once
// Developer panel: draws the day's missions again, or steps the selected missions' level up
// (back to level 0 after 20). It hides itself while the daily missions are switched off.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class MissionManager;
class Text;

class RenewMission : public Component {
public:
    Ref<MissionManager> missionManager;
    Ref<Text> levelMissionsText;
    int32_t currentMissionsLevel = 0;

    void Start() override;

    void RenewMissionsButton();
    void UpMissions();
    void DeclareLinks(LinkList& l) const override {
        l.Required("missionManager", missionManager);
        l.Required("levelMissionsText", levelMissionsText);
    }
};
