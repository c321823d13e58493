#pragma once
// Developer panel: draws the day's missions again, or steps the selected missions' level up
// (back to level 0 after 20).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class MissionManager;
class SceneObject;
class Text;

class RenewMission : public Component {
public:
    Ref<SceneObject> Dropdown1, Dropdown2, Dropdown3;
    Ref<MissionManager> missionManager;
    Ref<Text> levelMissionsText;
    int32_t currentMissionsLevel = 0;

    void Start() override;

    void RenewMissionsButton();
    void UpMissions();
    void DeclareLinks(LinkList& l) const override {
        l.Required("Dropdown1", Dropdown1);
        l.Required("Dropdown2", Dropdown2);
        l.Required("Dropdown3", Dropdown3);
        l.Required("missionManager", missionManager);
        l.Required("levelMissionsText", levelMissionsText);
    }
};
