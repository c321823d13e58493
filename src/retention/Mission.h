#pragma once
// One daily mission kind: its level, its progress counter, its flags and the target, reward and
// text computed from the level and the scene's values.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "retention/MissionType.h"
#include "retention/RewardType.h"

class Mission : public Component {
public:
    bool showField = false;  // scene-only
    int32_t missionId = 0;   // scene-only
    MissionType missionType = MissionType::CollectPucks;
    int32_t missionLevel = 0;
    int32_t currentMissionVariable = 0;
    RewardType rewardType = RewardType::diamonds;
    int32_t rewardAmount = 0;
    std::string missionText;
    std::string missionTextChinese;  // the same line in the Chinese edition
    const std::string& Text(bool chinese) const { return chinese ? missionTextChinese : missionText; }
    bool isCompleted = false;
    bool alreadyClaimed = false;
    int32_t numberOfItemsToCollect = 0;
    bool isSelected = false;
    int32_t numberToIncrementEveryLevel = 0;
    int32_t numberMax = 0;
    int32_t startShowingFromLevel = 0;

    int32_t initial_numberOfRVToWatch = 1;
    int32_t initial_numberOfDiamondsToCollect = 30;
    int32_t initial_numberOfLevelToComplete = 5;
    int32_t initial_levelToReach = 10;
    int32_t initial_numberOfPuckToCollect = 300;
    int32_t initial_numberOfAnimalToUnlock = 2;
    int32_t initial_numberOfCharactersToCollect = 1;
    int32_t initial_numberOfBonusLevelsToComplete = 1;
    int32_t initial_numberOfTimeAttackLevelsToComplete = 2;
    int32_t initial_numberOfKeysToCollect = 2;
    int32_t initial_TreasureChestToCollect = 2;

    int32_t numberOfRVToWatch = 0;
    int32_t numberOfDiamondsToCollect = 0;
    int32_t numberOfLevelToComplete = 0;
    int32_t levelToReach = 0;
    int32_t numberOfPucksToCollect = 0;
    int32_t numberOfAnimalToUnlock = 0;
    int32_t numberOfCharactersToCollect = 0;
    int32_t numberOfBonusLevelsToComplete = 0;
    int32_t numberOfTimeAttackLevelsToComplete = 0;
    int32_t numberOfKeysToCollecte = 0;
    int32_t numberOfTreasureChestToCollect = 0;

    // Recomputes the reward, the kind's target, numberOfItemsToCollect and the text. The scene
    // builder calls it once its values are set, so an unloaded mission shows its level-0 goal.
    void UpdateMission();
    // One level up: recompute, counter back to 0, then save.
    void LevelUp();

    // The kind's target field (levelToReach for LevelToReach); nullptr for PerfectEnd and values
    // outside the enumeration.
    int32_t* TargetField();
};
