#pragma once
// The daily missions screen "DailyMissions": the day's three missions as panels with their
// progress, the claim of a completed mission's reward, the completion of an unfinished one by the
// rewarded video "SkipMission", and once all three are claimed the daily big prize. Opened from
// the home screen (closing goes back there) or after some won levels (closing goes on to the next
// level, and once the big prize was taken the screen is passed over).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "flow/AState.h"
#include "platform/core/Ref.h"
#include "retention/RewardContainerData.h"
#include "platform/core/Links.h"

class BigPrizeRewardPanel;
class DailyBigPrizesForDailyMissions;
class Mission;
class MissionManager;
class MissionPanel;
class RewardFeedBackPanel;
class SceneObject;

class DailyMissionsState : public AState {
public:
    std::vector<Ref<MissionPanel>> dailyMissionsPanel;
    Ref<SceneObject> dailyMissionCanvas;
    Ref<MissionManager> missionManager;
    Ref<SceneObject> confettis, claimBigPrizeButton, rewardPanel, todaysMissionCompleted, bigPrizeRewardPanel,
        bigPrizeTitle;
    Ref<RewardFeedBackPanel> rewardFeedBackPanel;
    std::vector<Ref<BigPrizeRewardPanel>> bigPrizeRewardPanels;
    Ref<DailyBigPrizesForDailyMissions> dailyBigPrizesForDailyMissions;
    bool comesFromMenu = false;
    int32_t indexRVJustClicked = -1;
    Ref<SceneObject> backButton, tapToContinue;

    // Sprite names of the reward kinds, bound by the scene.
    std::function<std::string(RewardType)> rewardIconOf;

    void OnEnable() override;
    void OnDisable() override;
    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "DailyMissions"; }

    void ClosePopUp();
    void ClaimRewardAndCompleteMission(int32_t index);
    void ShowSkipRVVideo(int32_t index);
    void RewardPlayerAfterRVSkipMission();
    void ClaimDailyBigPrize();
    void SetMissionComplete(int32_t index);
    void UpdateUI();
    void HideBigPrizeButtonIfNeeded();
    void UpdateMissionsProgression();
    void SetBigPrizeRewardsPanel();
    void LevelUpAllDailyMission();
    void GiveReward(const std::vector<RewardContainerData>& rewards);
    bool TestAreAllDailyMissionFinished() const;
    bool IsDailyBigPrizeAlreadyClaimed();
    void ResetDailyPrizeAlreadyClaimed();
    void RewardThePlayerWithBigTreasure();
    void RewardPlayerAfterRVSkippMissionEDITORDEBUG(int32_t) {}

private:
    // The mission shown on panel `index`, or nullptr when there is none.
    Mission* MissionAt(int32_t index) const;
    MissionPanel* PanelAt(int32_t index) const;
    // All of the day's missions are claimed; a day without missions earns no prize.
    bool BigPrizeEarned() const;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("dailyMissionsPanel", dailyMissionsPanel);
        l.Required("dailyMissionCanvas", dailyMissionCanvas);
        l.Required("missionManager", missionManager);
        l.Required("rewardFeedBackPanel", rewardFeedBackPanel);
        l.Required("bigPrizeRewardPanels", bigPrizeRewardPanels);
        l.Required("dailyBigPrizesForDailyMissions", dailyBigPrizesForDailyMissions);
        l.Required("backButton", backButton);
        l.Required("tapToContinue", tapToContinue);
    }
};
