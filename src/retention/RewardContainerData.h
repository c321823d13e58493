#pragma once
// One reward: what it pays, how much, and the icon it is shown with.
#include <cstdint>
#include <string>

#include "retention/RewardType.h"

struct RewardContainerData {
    RewardType rewardType = RewardType::diamonds;
    int32_t amount = 0;
    std::string rewardIcon;
};
