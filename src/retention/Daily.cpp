/*
 * Drives the login calendar from stored tile states and the date of the last claim. Start loads
 * the tiles and, on a new day, opens the next one; a tap then reaches GetReward through the static
 * event of the tiles. A claim stores the day and the tile state, pays, and redraws the row through
 * UpdateReward, which also starts the row over once its last tile is claimed. The claimable state
 * lives only in memory and is worked out again at each opening.
 */
#include "retention/Daily.h"

#include <string>

#include "flow/DiamondsData.h"
#include "flow/KeysData.h"
#include "flow/Money.h"
#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/RewardFeedBackPanel.h"

namespace {

// The settings key of a tile, so index 0 is kept under "Day_0".
std::string DayKey(int index) {
    return daily::kDayPrefix + std::to_string(index);
}

}  // namespace

void Daily::OnEnable() {
    // The event is shared by all tiles, so the listener is registered under this owner for
    // OnDisable to remove.
    DailyReward::OnClickingReward.Add([this](int index) { GetReward(index); }, this);
}

void Daily::OnDisable() {
    DailyReward::OnClickingReward.RemoveOwner(this);
}

void Daily::Start() {
    OpenDailyRewardPanel();
}

DailyReward* Daily::Tile(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= days.size()) return nullptr;
    return days[static_cast<size_t>(index)].get();
}

// Only a claim (2) and a week reset (0) are ever stored: anything else, a claimable 1 included,
// would let a tile be paid again without a new day, so it reads as locked.
int32_t Daily::StoredState(int index) {
    const int32_t stored = Settings::GetInt(DayKey(index));
    if (stored == DailyReward::kLocked || stored == DailyReward::kClaimed) return stored;
    Log::Warning("Daily reward: stored ", DayKey(index), " = ", stored,
                 " is not a tile state, read as locked");
    return DailyReward::kLocked;
}

void Daily::OpenDailyRewardPanel() {
    today_ = daily::Today(false, 0);
    for (size_t i = 0; i < days.size(); ++i) {
        DailyReward* tile = days[i].get();
        if (!tile) continue;
        tile->SetUpButton(static_cast<int>(i));
        tile->state = StoredState(static_cast<int>(i));
    }
    lastDate = Settings::GetInt(daily::kLastDate);
    if (testDays) today_ = daily::Today(true, numberOfDays);
    todayDayOfTheYear = today_.dayOfYear;
    // The comparison is with the last claim, not the last opening, so a day left unclaimed offers
    // the same tile again. With states 2, 2, 0, 0 the third tile becomes 1 and the break keeps the
    // fourth locked.
    if (daily::IsNewDay(today_)) {
        for (const Ref<DailyReward>& ref : days) {
            DailyReward* tile = ref.get();
            if (!tile || tile->state != DailyReward::kLocked) continue;
            tile->state = DailyReward::kClaimable;
            break;
        }
        Settings::SetInt(daily::kDailyRewardClaimed, 0);
    }
    UpdateReward();
}

void Daily::UpdateReward() {
    for (const Ref<DailyReward>& tile : days)
        if (tile) tile->ShowState();
    // The last tile being claimed means the row is complete, as tiles open in order. The reset
    // redraws every tile as locked, and the next one opens only when the panel is opened on a new
    // day.
    if (!days.empty() && days.back() && days.back()->state == DailyReward::kClaimed) ResetAllWeekRewards();
}

void Daily::ResetAllWeekRewards() {
    for (size_t i = 0; i < days.size(); ++i) {
        Settings::SetInt(DayKey(static_cast<int>(i)), DailyReward::kLocked);
        if (DailyReward* tile = days[i].get()) {
            tile->state = StoredState(static_cast<int>(i));
            tile->ShowState();
        }
    }
}

void Daily::GetReward(int index) {
    // Only the claimable tile pays: a second tap, or a tap that arrives after the claim, must not
    // pay the same day twice.
    DailyReward* tile = Tile(index);
    if (!tile || tile->state != DailyReward::kClaimable) {
        Log::Warning("Daily reward: day ", index, " is not claimable");
        return;
    }
    lastDate = todayDayOfTheYear;
    // Stores the day read when the panel was opened, not the day of the tap. A panel opened on day
    // 40 and tapped after midnight records day 40, so day 41 still counts as new.
    daily::StoreClaimDay(today_);
    tile->state = DailyReward::kClaimed;
    // Must be stored before UpdateReward: on the last tile that call locks the whole row, and a
    // later write would leave this tile claimed again.
    Settings::SetInt(DayKey(index), DailyReward::kClaimed);
    GiveReward(tile->rewards);
    UpdateReward();
    OnDailyRewardClaimed.Raise();
    if (pastille) pastille->SetActive(false);
    Settings::SetInt(daily::kDailyRewardClaimed, 1);
}

void Daily::GiveReward(const std::vector<RewardContainerData>& rewards) {
    SoundManager* sound = SoundManager::instance.get();
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardContainerData& r = rewards[i];
        const std::string* icon = nullptr;
        switch (r.rewardType) {
            case RewardType::diamonds:
                if (DiamondsData::instance) DiamondsData::instance->AddDiamonds(r.amount);
                if (sound) sound->PlaySound_GetDiamond();
                icon = &diamondIcon;
                break;
            case RewardType::coins:
                if (Money::instance) Money::instance->AddMoneyToGeneral(r.amount);
                if (sound) sound->OnGetCoin();
                icon = &coinIcon;
                break;
            case RewardType::keys:
                if (KeysData::instance) KeysData::instance->AddKeys(r.amount);
                if (sound) sound->PlaySound_GetKey();
                icon = &keyIcon;
                break;
            default:
                continue;  // the calendar pays currencies only
        }
        if (rewardPanel) rewardPanel->SetActive(true);
        // The reward is already paid here, so a missing image costs only the feedback. Three
        // rewards with two images pay all three and show two.
        if (!rewardFeedBackPanel || i >= rewardFeedBackPanel->allImagesOnPanel.size()) continue;
        Image* image = rewardFeedBackPanel->allImagesOnPanel[i].get();
        if (!image) continue;
        image->gameObject()->SetActive(true);
        // The pointer is set by now, since each paying case assigns it and the default case skips
        // the rest of the loop.
        image->sprite = *icon;
        if (Text* t = image->gameObject()->GetComponentInChildren<Text>(true))
            t->text = "+" + std::to_string(r.amount);
    }
    Services::haptics().Pulse(HapticPulse::Medium);
}
