/*
 * Claims the static instance on waking and maps reward and mission kinds to sprite names held in
 * its fields. Both lookups return references into this object, so a result must not be kept longer
 * than the object lives.
 */
#include "screens/GameIcons.h"

#include "platform/core/World.h"

void GameIcons::Awake() {
    // A second copy gives up its whole object, not just this component, and returns before it can
    // take over the instance.
    if (instance && instance.get() != this) {
        World::Get().Destroy(gameObject());
        return;
    }
    instance = this;
}

// Coins for a kind without an icon of its own.
const std::string& GameIcons::GetRewardIcon(RewardType type) const {
    switch (type) {
        case RewardType::diamonds: return diamond_Icon;
        case RewardType::keys: return key_Icon;
        case RewardType::extraPucks:
        case RewardType::puckSkins: return puck_icon;
        case RewardType::characterSkins: return skin_icon;
        case RewardType::noAds: return noAds_icon;
        case RewardType::animals: return animal_icon;
        default: return coin_Icon;
    }
}

// Keys for a kind without an icon of its own.
const std::string& GameIcons::GetMissionTargetIcon(MissionType type) const {
    switch (type) {
        case MissionType::CollectPucks: return puck_icon;
        // Five level missions share one icon: LevelToReach and PerfectEnd, for instance, both give
        // level_icon.
        case MissionType::CompleteLevels:
        case MissionType::LevelsTimeAttackToComplete:
        case MissionType::LevelsBonusToComplete:
        case MissionType::LevelToReach:
        case MissionType::PerfectEnd: return level_icon;
        case MissionType::WatchVideos: return ads_icon;
        case MissionType::AnimalToUnlock: return animal_icon;
        case MissionType::CollectDiamonds: return diamond_Icon;
        case MissionType::CharactersCollected: return skin_icon;
        case MissionType::TreasureChest: return chest_icon;
        default: return key_Icon;
    }
}
