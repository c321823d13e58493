#pragma once
// Runs the daily missions: decides whether they are on (experiment flag and level 7), restores the
// saved missions at each scene load, draws three new ones on the first load of a new day by the
// local clock, counts the game's events for each kind and completes a mission when its counter
// reaches its target. The zoo's animal count is asked through numberOfAnimalsOnIslands, bound by
// the scene (0 while there is no zoo map).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "retention/Mission.h"
#include "platform/core/Links.h"

class SceneObject;

class MissionManager : public Component {
public:
    static inline const char* const kLastDateMissions = "LastDateMissions";
    static inline const char* const kBigPrizeAlreadyClaimed = "BigPrizeAlreadyClaimed";

    std::vector<Ref<Mission>> missions;
    static inline Event<Mission*> OnMissionCompleted;
    static inline Event<bool> OnNewMissionsAvailable;
    Ref<SceneObject> missionsCompletePopUpQueue;
    std::vector<Ref<Mission>> missionsSelected;
    int64_t daytime = 0;
    int32_t numberOfAnimals = 0;
    Ref<Mission> completeLevel, completeBonusStage, completeTimeAttack, getAnimals, getTreasures, getKeys,
        watchVideos, getDiamonds, getTiles;
    bool changedays = false;
    int32_t numberOfDays = 0;
    int32_t todayDayOfTheYear = 0;
    int32_t lastDateMission = 0;
    static inline Event<bool> OnPastilleMissionOn;
    static inline Event<bool> ShouldActivateMissionButton;

    std::function<int32_t()> numberOfAnimalsOnIslands;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void InitMissionsFirstTime();
    // The daily missions run only with the experiment flag at 1 and from level 7 on.
    bool MissionsOn() const;
    void LoadAllMissions();
    // False when no new missions could be drawn (fewer than three allowed at this level).
    bool ResetMissionIfNeeded();
    void ResetMission();
    bool ChooseNewMission();
    void ChooseMissionAlreadySelected();
    // `count` distinct integers drawn uniformly from min..max inclusive, in draw order; nothing
    // (and an error line) when the range holds fewer than `count` integers.
    static std::optional<std::vector<int32_t>> GetRandomIntegers(int32_t count, int32_t min, int32_t max);
    void CheckMissions();
    bool CompleteMissionIfNeeded(Mission& mission);
    void SaveMissions();
    bool IsAllMissionComplete() const;
    bool IsAllMissionClaimed() const;
    bool IsThereAMissionCompletedNotClaimed() const;
    bool IsSomethingToClaim() const;
    void ActivatePastilleMissionIfAnyMissionNotClaimed();
    void ResetAllVariables();

    void OnpuckCollectedDuringGameListener();
    void OnRewardedVideoWatchedListener();
    void OnDiamondsCollectedListener();
    void OnLevelCompletedListener();
    void OnGettingTreasureChestCompletedListener();
    void OnBonusLevelCompletedListener();
    void OnTimeAttackLevelCompletedListener();
    void OnAnimalUnlocked();
    void OnKeysCollectedListener();

    void RenewMissionCHEAT();
    void UpgradeCurrentMissionCHEAT();
    void ResetMissionVariable() {}

private:
    void Count(const Ref<Mission>& counter);
    // The counter of a kind that counts events, or nullptr.
    const Mission* CounterOf(MissionType type) const;
    bool newMissionsThisScene_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("missions", missions);
        l.Required("missionsCompletePopUpQueue", missionsCompletePopUpQueue);
        l.Optional("missionsSelected", missionsSelected, "the day's missions: none while missions are off (below level 7, or the experiment off)");
    }
};
