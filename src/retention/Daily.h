#pragma once
// The daily login calendar panel: a row of day tiles, of which the first locked one becomes
// claimable on each new day. A claim pays the tile's rewards with their feedback; claiming the last
// tile locks the whole row again for the next day.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "retention/DailyCalendar.h"
#include "retention/DailyReward.h"
#include "retention/RewardContainerData.h"
#include "platform/core/Links.h"

class RewardFeedBackPanel;
class SceneObject;

class Daily : public Component {
public:
    static inline Event<> OnDailyRewardClaimed;

    std::vector<Ref<DailyReward>> days;
    int32_t lastDate = 0;
    int32_t todayDayOfTheYear = 0;
    std::string keyIcon, diamondIcon, coinIcon;
    Ref<SceneObject> rewardPanel;
    Ref<RewardFeedBackPanel> rewardFeedBackPanel;
    Ref<SceneObject> pastille;
    bool testDays = false;
    int32_t numberOfDays = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void GiveReward(const std::vector<RewardContainerData>& rewards);
    void OpenDailyRewardPanel();
    void GetReward(int index);
    void UpdateReward();
    void ResetAllWeekRewards();

private:
    static int32_t StoredState(int index);
    DailyReward* Tile(int index) const;

    daily::Day today_;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("days", days);
        l.Required("rewardPanel", rewardPanel);
        l.Required("rewardFeedBackPanel", rewardFeedBackPanel);
        l.Required("pastille", pastille);
    }
};
