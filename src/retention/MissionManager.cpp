/*
 * Runs the daily missions: draws three per day, counts game events towards them and reports what
 * is completed or waiting to be claimed. InitMissionsFirstTime checks the flag and the level,
 * loads the saved records, then either takes up today's selection or draws a new one. From then on
 * the listeners go through Count to CheckMissions, which completes a mission once its goal is met.
 * Mission records are stored through MissionsData, while the day of the draw and the big prize
 * flag live in Settings. OnEnable and OnDisable have to stay paired, since the subscriptions hold
 * a pointer to this object.
 */
#include "retention/MissionManager.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/RVManager.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/KeysData.h"
#include "platform/core/Log.h"
#include "platform/math/Int32.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "retention/MissionsData.h"
#include "runner/Player.h"
#include "screens/VictoryState.h"
#include "zoo/AnimalsCage.h"

namespace {

// Without Data the level counts as 1, which keeps the missions off.
int32_t Level() {
    return Data::instance ? Data::instance->GetCurrentLevel() : 1;
}
// Without an AdsManager the flag reads 0, so the missions stay off.
int32_t DailyMissionsFlag() {
    return AdsManager::instance ? AdsManager::instance->ABTestDailyMissions : 0;
}
bool Contains(const std::vector<Ref<Mission>>& list, const Mission* m) {
    return std::any_of(list.begin(), list.end(), [m](const Ref<Mission>& r) { return r.get() == m; });
}
void Save(const Mission& m) {
    if (MissionsData::instance) MissionsData::instance->SaveLevelMissionInData(m);
}

}  // namespace

// Each listener is added with this object as its owner, which is how OnDisable finds it again. The
// lambdas capture a bare pointer, so a subscription added here needs a matching RemoveOwner there.
void MissionManager::OnEnable() {
    Player::OnPuckCollectedDuringGame.Add([this](int) { OnpuckCollectedDuringGameListener(); }, this);
    DiamondsData::OnAddingDiamonds.Add([this](int) { OnDiamondsCollectedListener(); }, this);
    VictoryState::OnLevelCompleted.Add([this] { OnLevelCompletedListener(); }, this);
    VictoryState::OnGettingTreasureChestCompleted.Add([this] { OnGettingTreasureChestCompletedListener(); },
                                                      this);
    VictoryState::OnBonusLevelCompleted.Add([this] { OnBonusLevelCompletedListener(); }, this);
    VictoryState::OnTimeAttackLevelCompleted.Add([this] { OnTimeAttackLevelCompletedListener(); }, this);
    KeysData::OnAddOneOrFewKeys.Add([this](int) { OnKeysCollectedListener(); }, this);
    // The flag comes from AdsManager and may not be 1 yet when Start runs, so the setup runs again
    // on this event. InitMissionsFirstTime therefore has to cope with being called more than once
    // in a scene.
    AdsManager::corvidaAdsReady.Add([this] { InitMissionsFirstTime(); }, this);
    GameManager::OnRestartScene.Add([this] { SaveMissions(); }, this);
    RVManager::OnRVWatched.Add([this] { OnRewardedVideoWatchedListener(); }, this);
    AnimalsCage::OnCageOpen.Add([this] { OnAnimalUnlocked(); }, this);
}

void MissionManager::OnDisable() {
    Player::OnPuckCollectedDuringGame.RemoveOwner(this);
    DiamondsData::OnAddingDiamonds.RemoveOwner(this);
    VictoryState::OnLevelCompleted.RemoveOwner(this);
    VictoryState::OnGettingTreasureChestCompleted.RemoveOwner(this);
    VictoryState::OnBonusLevelCompleted.RemoveOwner(this);
    VictoryState::OnTimeAttackLevelCompleted.RemoveOwner(this);
    KeysData::OnAddOneOrFewKeys.RemoveOwner(this);
    AdsManager::corvidaAdsReady.RemoveOwner(this);
    GameManager::OnRestartScene.RemoveOwner(this);
    RVManager::OnRVWatched.RemoveOwner(this);
    AnimalsCage::OnCageOpen.RemoveOwner(this);
    // Some reloads (a new puck, a decoration, a change of mode) do not pass through OnRestartScene:
    // the day's progress is written on every way out of the scene.
    SaveMissions();
}

void MissionManager::Start() {
    InitMissionsFirstTime();
}

// The same gate as in InitMissionsFirstTime: the flag must be 1, and level 7 is the first level
// with missions.
bool MissionManager::MissionsOn() const {
    return DailyMissionsFlag() == 1 && Level() > 6;
}

void MissionManager::InitMissionsFirstTime() {
    Log::Info("()()Invoke Mission for the first time, level ", Level(), " flag ", DailyMissionsFlag());
    if (DailyMissionsFlag() != 1) {
        Log::Info("MISSION OFF");
        ShouldActivateMissionButton.Raise(false);
        return;
    }
    if (Level() <= 6) {
        ShouldActivateMissionButton.Raise(false);
        Log::Info("MISSION HAS TO WAIT LEVEL 7");
        return;
    }
    ShouldActivateMissionButton.Raise(true);
    // Loading has to come before the daily reset. The reset saves every mission, so levels not
    // loaded by then would be overwritten with the scene's values, and today's selection is
    // recognised by the loaded isSelected flags.
    LoadAllMissions();
    // False means that no missions could be drawn, and the claim badge is then left alone.
    if (!ResetMissionIfNeeded()) return;
    ActivatePastilleMissionIfAnyMissionNotClaimed();
}

void MissionManager::LoadAllMissions() {
    if (!MissionsData::instance) return;
    for (const Ref<Mission>& ref : missions) {
        Mission* m = ref.get();
        if (!m) continue;
        const auto saved =
            MissionsData::instance->GetMissionDataSavedForMission(MissionTypeName(m->missionType));
        // A mission with no saved record keeps the values the scene gave it.
        if (!saved) continue;
        m->missionLevel = saved->levelMission;
        m->currentMissionVariable = saved->currentMissionVariable;
        m->isSelected = saved->isSelected;
        m->isCompleted = saved->isCompleted;
        m->alreadyClaimed = saved->alreadyClaimed;
        // Targets, reward and text are not in the record; they are worked out again from the level
        // just loaded.
        m->UpdateMission();
    }
}

// Keeps today's missions or replaces them, and returns false only when a new draw fails.
bool MissionManager::ResetMissionIfNeeded() {
    int64_t now = Clock::NowTicks();
    // The debug shift is kept within a century so the date stays representable.
    if (changedays)
        now += static_cast<int64_t>(std::clamp(numberOfDays, -36500, 36500)) * Clock::kTicksPerDay;
    todayDayOfTheYear = Clock::FromTicks(now).dayOfYear;
    lastDateMission = Settings::GetInt(kLastDateMissions, 0);
    // A stored 0 means that no draw has been recorded. With 45 stored, day 45 takes up the same
    // missions and day 46 draws new ones.
    if (lastDateMission != 0 && lastDateMission == todayDayOfTheYear) {
        Log::Info("()() Choose Mission Already Selected -----");
        numberOfAnimals = MissionsData::instance ? MissionsData::instance->numberOfAnimalsOnIsland : 0;
        ChooseMissionAlreadySelected();
        // A second run in the scene that drew the day's missions must not hide their badge.
        OnNewMissionsAvailable.Raise(newMissionsThisScene_);
        return true;
    }
    Log::Info("()()  Reset Mission");
    ResetMission();
    // A failed draw leaves before the day is stored, so the next run tries again instead of taking
    // the day as done.
    if (!ChooseNewMission()) return false;
    // The animal count is taken once, at the draw, and saved; later runs on the same day read the
    // saved number instead of counting again.
    numberOfAnimals = numberOfAnimalsOnIslands ? numberOfAnimalsOnIslands() : 0;
    if (MissionsData::instance) MissionsData::instance->SaveNumberOfAnimalForTheDay(numberOfAnimals);
    Settings::SetInt(kBigPrizeAlreadyClaimed, 0);
    Settings::SetInt(kLastDateMissions, todayDayOfTheYear);
    newMissionsThisScene_ = true;
    OnNewMissionsAvailable.Raise(true);
    return true;
}

// Clears the flags and progress of every mission, selected or not, and saves each one. Mission
// levels are kept, so goals do not fall back with the new day.
void MissionManager::ResetMission() {
    // The selection list follows the flags it mirrors, so a later draw never doubles it.
    missionsSelected.clear();
    for (const Ref<Mission>& ref : missions) {
        Mission* m = ref.get();
        if (!m) continue;
        m->isSelected = false;
        m->isCompleted = false;
        m->alreadyClaimed = false;
        m->currentMissionVariable = 0;
        Save(*m);
    }
    Settings::SetInt(kBigPrizeAlreadyClaimed, 0);
}

// Draws three different missions from those open at the current level. It appends to
// missionsSelected, so ResetMission has to empty that list first.
bool MissionManager::ChooseNewMission() {
    std::vector<Mission*> eligible;
    for (const Ref<Mission>& ref : missions)
        if (Mission* m = ref.get(); m && m->startShowingFromLevel <= Level()) eligible.push_back(m);
    // With five eligible missions the indices run from 0 to 4. With two, or none, the range is too
    // small for three different numbers, and nothing is selected.
    const auto indices = GetRandomIntegers(3, 0, static_cast<int32_t>(eligible.size()) - 1);
    if (!indices) return false;
    std::vector<Mission*> chosen;
    for (int32_t i : *indices) {
        Mission* m = eligible[static_cast<size_t>(i)];
        missionsSelected.emplace_back(m);
        chosen.push_back(m);
    }
    for (Mission* m : chosen) {
        m->isSelected = true;
        Log::Info("MISSIONS Chosen == ", MissionTypeName(m->missionType));
        Save(*m);
    }
    return true;
}

void MissionManager::ChooseMissionAlreadySelected() {
    // The selection may already be filled when this runs again in the same scene, so missions in
    // the list are passed over.
    for (const Ref<Mission>& ref : missions)
        if (Mission* m = ref.get(); m && m->isSelected && !Contains(missionsSelected, m))
            missionsSelected.push_back(ref);
}

std::optional<std::vector<int32_t>> MissionManager::GetRandomIntegers(int32_t count, int32_t min,
                                                                      int32_t max) {
    // Without this test the loop below would never end once each number in the range had been
    // used. The width is computed in 64 bits so that a wide range cannot overflow.
    if (static_cast<int64_t>(max) - min + 1 < count) {
        Log::Error("count must be less than or equal to the number of integers within the range.");
        return std::nullopt;
    }
    std::vector<int32_t> out;
    while (static_cast<int32_t>(out.size()) < count) {
        const int32_t n = Random::Range(min, Int32::Add(max, 1));
        // A number already drawn is thrown away and drawn again, which keeps the results distinct.
        if (std::find(out.begin(), out.end(), n) != out.end()) continue;
        Log::Info("Random Number == ", n);
        out.push_back(n);
    }
    return out;
}

// Gives the mission object whose counter measures a kind. LevelToReach has none because
// CheckMissions compares the player's level directly; a kind that yields nullptr is passed over
// there.
const Mission* MissionManager::CounterOf(MissionType type) const {
    switch (type) {
        case MissionType::CollectPucks:
            return getTiles.get();
        case MissionType::CompleteLevels:
            return completeLevel.get();
        case MissionType::WatchVideos:
            return watchVideos.get();
        case MissionType::AnimalToUnlock:
            return getAnimals.get();
        case MissionType::CollectDiamonds:
            return getDiamonds.get();
        case MissionType::LevelsTimeAttackToComplete:
            return completeTimeAttack.get();
        case MissionType::LevelsBonusToComplete:
            return completeBonusStage.get();
        case MissionType::CollectKeys:
            return getKeys.get();
        case MissionType::TreasureChest:
            return getTreasures.get();
        default:
            return nullptr;
    }
}

void MissionManager::CheckMissions() {
    // Completing raises an event whose listeners may touch the list: walk a copy.
    const std::vector<Ref<Mission>> selected = missionsSelected;
    for (const Ref<Mission>& ref : selected) {
        Mission* m = ref.get();
        if (!m || m->isCompleted) continue;
        if (m->missionType == MissionType::LevelToReach) {
            // Progress on a level goal is the current level itself, not a count of events.
            m->currentMissionVariable = Level();
            Log::Info("Data.instance.GetCurrentLevel() == ", Level());
            Log::Info("mission.levelToReach == ", m->levelToReach);
            if (Level() >= m->levelToReach) CompleteMissionIfNeeded(*m);
            continue;
        }
        const Mission* counter = CounterOf(m->missionType);
        int32_t* target = m->TargetField();
        // Reaching the target is enough: a goal of 300 completes when the counter stands at 300.
        if (counter && target && counter->currentMissionVariable >= *target) CompleteMissionIfNeeded(*m);
    }
}

bool MissionManager::CompleteMissionIfNeeded(Mission& mission) {
    if (mission.isCompleted) return false;
    // The flag is set before the event, so a listener that leads back to CheckMissions finds the
    // mission completed and does not complete it twice. Saving afterwards also stores what
    // listeners changed on the mission.
    mission.isCompleted = true;
    OnMissionCompleted.Raise(&mission);
    Save(mission);
    Log::Info("OnMissionCompleted == ", mission.missionText);
    return true;
}

// Writes only the selected missions; ResetMission is the one that saves the whole list.
void MissionManager::SaveMissions() {
    for (const Ref<Mission>& ref : missionsSelected)
        if (Mission* m = ref.get()) Save(*m);
}

// An empty selection counts as complete, and so does an entry whose mission is gone.
bool MissionManager::IsAllMissionComplete() const {
    return std::all_of(missionsSelected.begin(), missionsSelected.end(),
                       [](const Ref<Mission>& m) { return !m || m->isCompleted; });
}

bool MissionManager::IsAllMissionClaimed() const {
    return std::all_of(missionsSelected.begin(), missionsSelected.end(),
                       [](const Ref<Mission>& m) { return !m || m->alreadyClaimed; });
}

bool MissionManager::IsThereAMissionCompletedNotClaimed() const {
    return std::any_of(missionsSelected.begin(), missionsSelected.end(),
                       [](const Ref<Mission>& m) { return m && m->isCompleted && !m->alreadyClaimed; });
}

// Two things can be waiting: the reward of a completed mission, or the big prize once all missions
// are completed and claimed. With three completed and two claimed the first case holds; after the
// third claim the second holds until the stored flag is no longer 0.
bool MissionManager::IsSomethingToClaim() const {
    return IsThereAMissionCompletedNotClaimed() || (IsAllMissionComplete() && IsAllMissionClaimed() &&
                                                    Settings::GetInt(kBigPrizeAlreadyClaimed, 0) == 0);
}

void MissionManager::ActivatePastilleMissionIfAnyMissionNotClaimed() {
    if (DailyMissionsFlag() != 0) OnPastilleMissionOn.Raise(IsSomethingToClaim());
}

void MissionManager::ResetAllVariables() {
    // The list holds pointers to the members, so the references themselves are not copied.
    for (const Ref<Mission>* r : {&completeLevel, &completeBonusStage, &completeTimeAttack, &getAnimals,
                                  &getTreasures, &getKeys, &watchVideos, &getDiamonds, &getTiles})
        if (Mission* m = r->get()) m->currentMissionVariable = 0;
}

// The checks run even when the counter is missing. Each listener passes through here, so a level
// goal is compared again on every counted event, whichever kind it belongs to.
void MissionManager::Count(const Ref<Mission>& counter) {
    if (Mission* m = counter.get()) m->currentMissionVariable = Int32::Add(m->currentMissionVariable, 1);
    CheckMissions();
}

void MissionManager::OnpuckCollectedDuringGameListener() {
    Count(getTiles);
}
void MissionManager::OnRewardedVideoWatchedListener() {
    Count(watchVideos);
}
void MissionManager::OnDiamondsCollectedListener() {
    Count(getDiamonds);
}
void MissionManager::OnLevelCompletedListener() {
    Count(completeLevel);
}
void MissionManager::OnGettingTreasureChestCompletedListener() {
    Count(getTreasures);
}
void MissionManager::OnBonusLevelCompletedListener() {
    Count(completeBonusStage);
}
void MissionManager::OnTimeAttackLevelCompletedListener() {
    Count(completeTimeAttack);
}
void MissionManager::OnAnimalUnlocked() {
    Count(getAnimals);
}
void MissionManager::OnKeysCollectedListener() {
    Count(getKeys);
}

// Draws again without touching the stored day, so a later run on the same day takes up the new
// selection. ResetAllVariables follows because the counters are reached through their own
// references, apart from the missions list.
void MissionManager::RenewMissionCHEAT() {
    Log::Info("------ Renew all Missions");
    ResetMission();
    ResetAllVariables();
    ChooseNewMission();
    Settings::SetInt(kBigPrizeAlreadyClaimed, 0);
}

// Raises each selected mission by one level, completed or not; LevelUp recomputes the goal, clears
// the progress and saves.
void MissionManager::UpgradeCurrentMissionCHEAT() {
    const std::vector<Ref<Mission>> selected = missionsSelected;
    for (const Ref<Mission>& ref : selected)
        if (Mission* m = ref.get()) m->LevelUp();
}
