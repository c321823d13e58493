#include "screens/GameIcons.h"

#include "platform/core/World.h"

void GameIcons::Awake() {
    if (instance && instance.get() != this) {
        World::Get().Destroy(gameObject());
        return;
    }
    instance = this;
}

// The kinds by number: diamonds 0, coins 1, keys 2, extra pucks 3, character skins 4, puck skins 5,
// no ads 6, animals 7.
const std::string& GameIcons::GetRewardIcon(RewardType type) const {
    switch (static_cast<int32_t>(type)) {
        case 0:
            return diamond_Icon;
        case 2:
            return key_Icon;
        case 3:
        case 5:
            return puck_icon;
        case 4:
            return skin_icon;
        case 6:
            return noAds_icon;
        case 7:
            return animal_icon;
        default:
            return coin_Icon;
    }
}

// The kinds by number: collect pucks 0, complete levels 1, watch videos 2, animal to unlock 3,
// collect diamonds 4, characters collected 5, time-attack levels 6, bonus levels 7, level to reach 8,
// collect keys 9, treasure chest 10, perfect end 11.
const std::string& GameIcons::GetMissionTargetIcon(MissionType type) const {
    switch (static_cast<int32_t>(type)) {
        case 0:
            return puck_icon;
        case 1:
        case 6:
        case 7:
        case 8:
        case 11:
            return level_icon;
        case 2:
            return ads_icon;
        case 3:
            return animal_icon;
        case 4:
            return diamond_Icon;
        case 5:
            return skin_icon;
        case 10:
            return chest_icon;
        default:
            return key_Icon;
    }
}
