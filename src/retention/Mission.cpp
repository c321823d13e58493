#include "retention/Mission.h"

#include <cmath>

#include "platform/math/Int32.h"
#include "platform/math/Scalar.h"
#include "retention/MissionsData.h"

namespace {

int32_t ClampTarget(int32_t raw, int32_t max) {
    if (raw < 0) return 0;
    return raw > max ? max : raw;
}

}  // namespace

int32_t* Mission::TargetField() {
    switch (missionType) {
        case MissionType::CollectPucks: return &numberOfPucksToCollect;
        case MissionType::CompleteLevels: return &numberOfLevelToComplete;
        case MissionType::WatchVideos: return &numberOfRVToWatch;
        case MissionType::AnimalToUnlock: return &numberOfAnimalToUnlock;
        case MissionType::CollectDiamonds: return &numberOfDiamondsToCollect;
        case MissionType::CharactersCollected: return &numberOfCharactersToCollect;
        case MissionType::LevelsTimeAttackToComplete: return &numberOfTimeAttackLevelsToComplete;
        case MissionType::LevelsBonusToComplete: return &numberOfBonusLevelsToComplete;
        case MissionType::LevelToReach: return &levelToReach;
        case MissionType::CollectKeys: return &numberOfKeysToCollecte;
        case MissionType::TreasureChest: return &numberOfTreasureChestToCollect;
        default: return nullptr;
    }
}

void Mission::UpdateMission() {
    const int32_t m = missionLevel;
    rewardAmount = Int32::Add(10, Int32::Mul(5, m));

    int32_t initial = 0;
    const char* before = "";
    const char* after = "";
    switch (missionType) {
        case MissionType::CollectPucks:
            initial = initial_numberOfPuckToCollect, before = "Pick up ", after = " Tiles";
            break;
        case MissionType::CompleteLevels:
            initial = initial_numberOfLevelToComplete, before = "Complete ", after = " Levels";
            break;
        case MissionType::WatchVideos:
            initial = initial_numberOfRVToWatch, before = "Watch ", after = " Rewarded Video";
            break;
        case MissionType::AnimalToUnlock:
            initial = initial_numberOfAnimalToUnlock, before = "Free ", after = " Animals";
            break;
        case MissionType::CollectDiamonds:
            initial = initial_numberOfDiamondsToCollect, before = "Get ", after = " Diamonds";
            break;
        case MissionType::CharactersCollected:
            initial = initial_numberOfCharactersToCollect, before = "Unlock ", after = " Characters";
            break;
        case MissionType::LevelsTimeAttackToComplete:
            initial = initial_numberOfTimeAttackLevelsToComplete, before = "Complete ",
            after = " Time Attack Level(s)";
            break;
        case MissionType::LevelsBonusToComplete:
            initial = initial_numberOfBonusLevelsToComplete, before = "Complete ", after = " Bonus Stage(s)";
            break;
        case MissionType::CollectKeys:
            initial = initial_numberOfKeysToCollect, before = "Pick up ", after = " Keys";
            break;
        case MissionType::TreasureChest:
            initial = initial_TreasureChestToCollect, before = "Get ", after = " Treasure Chests";
            break;
        case MissionType::LevelToReach:
            levelToReach = Int32::Add(initial_levelToReach, Int32::Mul(m, numberToIncrementEveryLevel));
            numberOfItemsToCollect = levelToReach;
            missionText = "Reach Level " + std::to_string(levelToReach);
            return;
        default: return;  // PerfectEnd and unknown values keep their targets and text
    }
    int32_t raw = Int32::Add(initial, Int32::Mul(m, numberToIncrementEveryLevel));
    if (missionType == MissionType::CollectDiamonds) {
        const float square = static_cast<float>(Int32::Mul(m, m));
        raw = Int32::Add(raw, Scalar::ToInt(std::ceil(square / 2.0f)));
    }
    const int32_t target = ClampTarget(raw, numberMax);
    *TargetField() = target;
    numberOfItemsToCollect = target;
    missionText = before + std::to_string(target) + after;
}

void Mission::LevelUp() {
    missionLevel = Int32::Add(missionLevel, 1);
    UpdateMission();
    currentMissionVariable = 0;
    if (MissionsData::instance) MissionsData::instance->SaveLevelMissionInData(*this);
}
