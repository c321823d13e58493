/*
 * Recomputes the big prize amounts from the animal count kept by the mission manager, or from 0
 * when no manager is found.
 */
#include "retention/DailyBigPrizesForDailyMissions.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Int32.h"
#include "retention/MissionManager.h"

int32_t DailyBigPrizesForDailyMissions::AmountFor(RewardType type, int32_t n, int32_t editorAmount) {
    switch (type) {
        case RewardType::diamonds:
            // For diamonds, 10 animals give 300, 11 give 310, 20 give 400 and 21 give 505.
            if (n <= 10) return Int32::Add(100, Int32::Mul(20, n));
            if (n <= 20) return Int32::Add(200, Int32::Mul(10, n));
            return Int32::Add(400, Int32::Mul(5, n));
        case RewardType::coins:
            return Int32::Add(200, Int32::Mul(10, n));
        // The key count cycles from 1 to 4: 7 animals give 4 keys and 8 give 1.
        case RewardType::keys:
            // A count read back from the file is never negative; the remainder is kept in 0..3 anyway.
            return ((n % 4) + 4) % 4 + 1;
        default:
            return editorAmount;
    }
}

void DailyBigPrizesForDailyMissions::UpdateBigPrize() {
    if (!missionManager) missionManager = FindObjectOfType<MissionManager>();
    const int32_t n = missionManager ? missionManager->numberOfAnimals : 0;
    for (RewardContainerData& r : rewardContainerDatas) {
        Log::Info("DAILY : Number Of Animals in ZooMaps =", n);
        // Currency amounts depend on the count alone, so repeated calls do not add up.
        r.amount = AmountFor(r.rewardType, n, r.amount);
    }
}
