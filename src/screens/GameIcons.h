#pragma once
// The icon sprite of each kind of reward and of mission target, for the screens that list rewards
// and missions. One per scene: the first live copy is the instance, a later copy removes its object.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "retention/MissionType.h"
#include "retention/RewardType.h"

class GameIcons : public Component {
public:
    static inline Ref<GameIcons> instance;

    // Sprite names.
    std::string diamond_Icon, coin_Icon, key_Icon, puck_icon, ads_icon, animal_icon, level_icon, skin_icon,
        chest_icon, noAds_icon;

    void Awake() override;

    // Coins for a kind without an icon of its own.
    const std::string& GetRewardIcon(RewardType type) const;
    // Keys for a kind without an icon of its own.
    const std::string& GetMissionTargetIcon(MissionType type) const;
};
