#pragma once
// One reward: what it pays, how much, and the image that shows it.
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "retention/RewardType.h"

struct RewardContainerData {
    RewardType rewardType = RewardType::diamonds;
    int32_t amount = 0;
    Ref<Image> rewardIcon;
};
