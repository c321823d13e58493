#pragma once
// The daily big prize of the missions screen: its rewards, whose diamond, coin and key amounts
// grow with the number of animals the zoo had when the day's missions were chosen.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "retention/RewardContainerData.h"
#include "platform/core/Links.h"

class MissionManager;

class DailyBigPrizesForDailyMissions : public Component {
public:
    std::vector<RewardContainerData> rewardContainerDatas;
    Ref<MissionManager> missionManager;

    void UpdateBigPrize();
    // The amount of a kind for n animals; other kinds keep `editorAmount`.
    static int32_t AmountFor(RewardType type, int32_t numberOfAnimals, int32_t editorAmount);
    void DeclareLinks(LinkList& l) const override {
        l.Required("missionManager", missionManager);
    }
};
