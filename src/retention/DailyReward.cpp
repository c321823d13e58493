/*
 * Fills one calendar tile with its day label, icons and amounts, raises its click with the day
 * index, and switches its looks to match the state. SetUpButton has to run before a click counts,
 * since it stores the index that ClickButton raises. Nothing here changes the state, so ShowState
 * must be called after each change to it.
 */
#include "retention/DailyReward.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GameIcons.h"

namespace {

bool PaidByTheCalendar(RewardType type) {
    return type == RewardType::diamonds || type == RewardType::coins || type == RewardType::keys;
}

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void DailyReward::SetUpButton(int index) {
    indexDay = index;
    // The index counts from 0, so index 0 reads as day 1.
    if (dayText) dayText->text = chinese ? "第 " + std::to_string(index + 1) + " 天" : "Day " + std::to_string(index + 1);
    const GameIcons* icons = GameIcons::instance.get();
    for (size_t i = 0; i < rewards.size(); ++i) {
        RewardContainerData& r = rewards[i];
        // Other reward types keep the icon and amount text they already have.
        if (!PaidByTheCalendar(r.rewardType)) continue;
        if (icons) r.rewardIcon = icons->GetRewardIcon(r.rewardType);
        if (i < rewardIconImages.size() && rewardIconImages[i]) rewardIconImages[i]->sprite = r.rewardIcon;
        if (i < amountRewardText.size() && amountRewardText[i])
            amountRewardText[i]->text = std::to_string(r.amount);
    }
}

void DailyReward::ClickButton() {
    OnClickingReward.Raise(indexDay);
}

void DailyReward::ShowState() {
    Show(OFF_1, state == kLocked);
    Show(ACTIVE_1, state == kClaimable);
    Show(CHECK_1, state == kClaimed);
    if (buttonGetReward) buttonGetReward->interactable = state == kClaimable;
}
