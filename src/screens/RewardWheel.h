#pragma once
// The prize of a wheel spin: how much of which reward.
#include "retention/RewardType.h"

struct RewardWheel {
    int amountRewardWheel = 0;
    RewardType rewardType = RewardType::coins;

    RewardWheel(int amount, RewardType type) : amountRewardWheel(amount), rewardType(type) {}
};
