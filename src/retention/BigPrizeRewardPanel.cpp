/*
 * Fills one prize tile; an unlinked image or text, or an unbound icon lookup, is skipped.
 */
#include "retention/BigPrizeRewardPanel.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void BigPrizeRewardPanel::SetBigPrizeRewardPanel(RewardType rewardType, int32_t amount) {
    if (iconImage && rewardIconOf) iconImage->sprite = rewardIconOf(rewardType);
    if (textAmount) textAmount->text = std::to_string(amount);
}
