/*
 * Turns a mission's level into its goal, reward and text in both languages. UpdateMission derives
 * all of them from missionLevel and the initial values, so it must run again whenever the level
 * changes. It writes the target twice: into the kind's own field, reached through TargetField, and
 * into numberOfItemsToCollect. LevelUp raises the level, recomputes and hands the mission to
 * MissionsData.
 */
#include "retention/Mission.h"

#include <cmath>

#include "platform/math/Int32.h"
#include "platform/math/Scalar.h"
#include "retention/MissionsData.h"

namespace {

// Keeps a target between 0 and the mission's maximum; with a maximum of 50, a raw 65 becomes 50
// and a raw -3 becomes 0.
int32_t ClampTarget(int32_t raw, int32_t max) {
    if (raw < 0) return 0;
    return raw > max ? max : raw;
}

}  // namespace

int32_t* Mission::TargetField() {
    switch (missionType) {
        case MissionType::CollectPucks:
            return &numberOfPucksToCollect;
        case MissionType::CompleteLevels:
            return &numberOfLevelToComplete;
        case MissionType::WatchVideos:
            return &numberOfRVToWatch;
        case MissionType::AnimalToUnlock:
            return &numberOfAnimalToUnlock;
        case MissionType::CollectDiamonds:
            return &numberOfDiamondsToCollect;
        case MissionType::CharactersCollected:
            return &numberOfCharactersToCollect;
        case MissionType::LevelsTimeAttackToComplete:
            return &numberOfTimeAttackLevelsToComplete;
        case MissionType::LevelsBonusToComplete:
            return &numberOfBonusLevelsToComplete;
        case MissionType::LevelToReach:
            return &levelToReach;
        case MissionType::CollectKeys:
            return &numberOfKeysToCollecte;
        case MissionType::TreasureChest:
            return &numberOfTreasureChestToCollect;
        default:
            return nullptr;
    }
}

void Mission::UpdateMission() {
    const int32_t m = missionLevel;
    // Set before the kind is looked at, so each kind gets it: 10 at level 0, 25 at level 3.
    rewardAmount = Int32::Add(10, Int32::Mul(5, m));
    // A level goal is not capped by numberMax. With an initial 10 and an increment of 5, mission
    // level 2 asks for level 20.
    if (missionType == MissionType::LevelToReach) {
        levelToReach = Int32::Add(initial_levelToReach, Int32::Mul(m, numberToIncrementEveryLevel));
        numberOfItemsToCollect = levelToReach;
        missionText = "Reach Level " + std::to_string(levelToReach);
        missionTextChinese = "达到第 " + std::to_string(levelToReach) + " 关";
        return;
    }
    // The kind's initial target and the text around the number.
    struct Goal {
        int32_t initial;
        const char* before;
        const char* after;
        const char* beforeChinese;
        const char* afterChinese;
    };
    Goal goal;
    switch (missionType) {
        case MissionType::CollectPucks:
            goal = {initial_numberOfPuckToCollect, "Pick up ", " Tiles", "拾取 ", " 块方块"};
            break;
        case MissionType::CompleteLevels:
            goal = {initial_numberOfLevelToComplete, "Complete ", " Levels", "完成 ", " 个关卡"};
            break;
        case MissionType::WatchVideos:
            goal = {initial_numberOfRVToWatch, "Watch ", " Rewarded Video", "观看 ", " 个奖励视频"};
            break;
        case MissionType::AnimalToUnlock:
            goal = {initial_numberOfAnimalToUnlock, "Free ", " Animals", "解救 ", " 只动物"};
            break;
        case MissionType::CollectDiamonds:
            goal = {initial_numberOfDiamondsToCollect, "Get ", " Diamonds", "获得 ", " 颗钻石"};
            break;
        case MissionType::CharactersCollected:
            goal = {initial_numberOfCharactersToCollect, "Unlock ", " Characters", "解锁 ", " 个角色"};
            break;
        case MissionType::LevelsTimeAttackToComplete:
            goal = {initial_numberOfTimeAttackLevelsToComplete, "Complete ", " Time Attack Level(s)", "完成 ", " 个限时关卡"};
            break;
        case MissionType::LevelsBonusToComplete:
            goal = {initial_numberOfBonusLevelsToComplete, "Complete ", " Bonus Stage(s)", "完成 ", " 个奖励关卡"};
            break;
        case MissionType::CollectKeys:
            goal = {initial_numberOfKeysToCollect, "Pick up ", " Keys", "拾取 ", " 把钥匙"};
            break;
        case MissionType::TreasureChest:
            goal = {initial_TreasureChestToCollect, "Get ", " Treasure Chests", "获得 ", " 个宝箱"};
            break;
        default:
            return;  // PerfectEnd and unknown values keep their targets and text
    }
    // The goal grows by a fixed step per level: an initial 300 with an increment of 50 gives 400
    // at level 2.
    int32_t raw = Int32::Add(goal.initial, Int32::Mul(m, numberToIncrementEveryLevel));
    // Diamonds also grow with half the square of the level, rounded up. With an initial 30 and an
    // increment of 10, level 3 gives 30 + 30 + 5 = 65.
    if (missionType == MissionType::CollectDiamonds) {
        const float square = static_cast<float>(Int32::Mul(m, m));
        raw = Int32::Add(raw, Scalar::ToInt(std::ceil(square / 2.0f)));
    }
    // TargetField must know each kind that gets a goal in the switch above, because its result is
    // used without a null check. A new kind needs a case in both places.
    const int32_t target = ClampTarget(raw, numberMax);
    *TargetField() = target;
    numberOfItemsToCollect = target;
    missionText = goal.before + std::to_string(target) + goal.after;
    missionTextChinese = goal.beforeChinese + std::to_string(target) + goal.afterChinese;
}

void Mission::LevelUp() {
    missionLevel = Int32::Add(missionLevel, 1);
    UpdateMission();
    // The counter is cleared before saving, so the stored record pairs the new level with zero
    // progress. The selected, completed and claimed flags stay as they are.
    currentMissionVariable = 0;
    if (MissionsData::instance) MissionsData::instance->SaveLevelMissionInData(*this);
}
