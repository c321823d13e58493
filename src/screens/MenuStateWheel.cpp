// The home screen's prize wheel (fields and operations of MenuState).
#include <string>

#include "flow/DiamondsData.h"
#include "flow/KeysData.h"
#include "flow/Money.h"
#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrizeWheel.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "screens/FortuneWheelScreen.h"
#include "screens/MenuState.h"

namespace {

// Links can be empty, directionsSwipe among them as an optional one, so an empty reference is
// skipped and callers need no check of their own.
void Show(const Ref<SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Ties the label written on a wheel piece to the reward it pays and to its picture. The label must
// match the piece's text exactly, and icon is an index into allSpriteRewardFortuneWheel, so the
// order of that list matters: "Coins" takes the picture at index 2.
struct WheelLabel {
    const char* label;
    RewardType type;
    size_t icon;
};
constexpr WheelLabel kWheelLabels[] = {{"Keys", RewardType::keys, 0},
                                       {"Diamonds", RewardType::diamonds, 1},
                                       {"Coins", RewardType::coins, 2},
                                       {"ExtraPucks", RewardType::extraPucks, 3}};

void MediumPulse() {
    Services::haptics().Pulse(HapticPulse::Medium);
}

// The backdrop's tap is gated while the wheel turns (a stray tap must not close it); the close
// button stays, and a spin left unfinished is spun again when the wheel next shows.
void SetWheelBackdropOpen(const MenuState& m, bool open) {
    // Without a panel, or without a Button on the panel's own object, there is nothing to gate and
    // the call does nothing.
    if (m.fortuneWheelPanel)
        if (auto* b = m.fortuneWheelPanel->GetComponent<Button>()) b->interactable = open;
}

}  // namespace

// The callback is how the end of a turn reaches OnWheelEnd, so it has to be set before a spin can
// give its prize. It holds a plain pointer to this state, which must therefore outlive the wheel's
// use of it.
void MenuState::SetOnWheelEnd() {
    if (fortuneWheel) fortuneWheel->SetEndCallback([this](const PrizePiece& piece) { OnWheelEnd(piece); });
}

void MenuState::ShowFortuneWheelpanel() {
    SetWheelBackdropOpen(*this, true);
    if (fortuneWheelScreen) fortuneWheelScreen->ShowPanel();
    Show(directionsSwipe, false);
    Show(fortuneWheelPanel, true);
    if (fortuneWheel) fortuneWheel->gameObject()->SetActive(true);
    Show(crossPromo, false);
    // Stays last: an owed spin starts at once and closes the backdrop that was opened at the top
    // of this method. Opening the backdrop afterwards would let a tap close the turning wheel.
    ResumeOwedSpin();
}

void MenuState::ResumeOwedSpin() {
    // Returns when nothing is owed, when there is no wheel, or when the wheel is already turning,
    // so a running spin is not started a second time.
    if (!wheelSpinOwed_ || !fortuneWheel || fortuneWheel->isSpinning()) return;
    Log::Info("The wheel spins again for the prize its video paid for");
    SpinFortunewheel();
}

void MenuState::SpinFortunewheel() {
    Show(fortuneWheelButtonAds, false);
    Show(directionsSwipe, false);
    Show(fortuneWheelPanel, true);
    SetWheelBackdropOpen(*this, false);
    if (!fortuneWheel) return;
    // Set only once a wheel is known to exist. The debt stands until OnWheelEnd or
    // FortuneWheelScreenOnHide clears it, which is how an interrupted spin is recognised later.
    wheelSpinOwed_ = true;
    fortuneWheel->gameObject()->SetActive(true);
    fortuneWheel->SpinWithDelay();
}

void MenuState::OnWheelEnd(const PrizePiece& piece) {
    Log::Info("Reward  == ", piece.amount, " ", piece.label);
    // Cleared before the screen is hidden below, because FortuneWheelScreenOnHide reads a set flag
    // as an unfinished spin and would draw a second prize.
    wheelSpinOwed_ = false;
    Show(rewardFortuneWheelPanel, true);
    if (fortuneWheelScreen) fortuneWheelScreen->HidePanel();
    Show(buttonWheel, true);
    // The matching row fills rewardWheel, which stays pending until the prize panel is closed;
    // nothing is added to a balance here. For a "Keys" piece of amount 3, the reward becomes 3
    // keys, the picture is index 0 and the text reads "+3". A label outside the table leaves
    // reward, picture and text as they were.
    for (const WheelLabel& l : kWheelLabels) {
        if (piece.label != l.label) continue;
        rewardWheel.emplace(piece.amount, l.type);
        if (imageRewardFortuneWheel && l.icon < allSpriteRewardFortuneWheel.size())
            imageRewardFortuneWheel->sprite = allSpriteRewardFortuneWheel[l.icon];
        if (TextRewardFortuneWheel) TextRewardFortuneWheel->text = "+" + std::to_string(piece.amount);
        return;
    }
}

void MenuState::OnCloseFortuneWheelPanel() {
    // The prize is handed to the payout and cleared, so a second close pays nothing more.
    StartRoutine(RewardPlayerFortuneWheel(rewardWheel));
    rewardWheel.reset();
    Show(fortuneWheelPanel, false);
    Show(buttonWheel, false);
    Show(directionsSwipe, true);
}

void MenuState::HidePanelFortuneWheel() {
    if (fortuneWheelScreen) fortuneWheelScreen->HidePanel();
}

void MenuState::FortuneWheelScreenOnHide() {
    // Closed while it turns: the prize the video paid for is drawn now and paid, as if the wheel
    // had stopped (a scene load before the player came back would lose an owed spin).
    if (wheelSpinOwed_ && fortuneWheel) {
        // Cleared before the calls below, so that a further hide during them finds no debt and
        // draws nothing.
        wheelSpinOwed_ = false;
        float r = Random::value();
        // Keeps the draw below 1: a value of exactly 1 is turned into 0 before it reaches
        // PickIndex.
        if (r >= 1) r = 0;
        const int i = fortuneWheel->PickIndex(r);
        // A negative index cannot address a piece, and it would become a huge number when cast to
        // size_t.
        if (i >= 0) {
            // The order matters: OnWheelEnd stores the prize in rewardWheel, and the close then
            // hands it to the payout and clears it.
            OnWheelEnd(fortuneWheel->pieces[static_cast<size_t>(i)]);
            OnCloseFortuneWheelPanel();
        }
    }
    if (!Services::sdk().IsNoAds()) ActivateCrossPromo();
}

// Takes the reward by value, so the coroutine keeps its own copy across the waits while
// OnCloseFortuneWheelPanel resets the member. Diamonds, coins and keys are added 1.5 seconds after
// the flying effect is requested; extra pucks are added without a wait.
Routine MenuState::RewardPlayerFortuneWheel(std::optional<RewardWheel> reward) {
    if (reward) {
        const int amount = reward->amountRewardWheel;
        if (spawnSomeRewardsUI) spawnSomeRewardsUI(reward->rewardType, amount, 0.1f);
        switch (reward->rewardType) {
            case RewardType::diamonds:
                co_await WaitForSeconds(1.5);
                if (DiamondsData::instance) DiamondsData::instance->AddDiamonds(amount);
                if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound_GetDiamond();
                MediumPulse();
                break;
            case RewardType::coins:
                co_await WaitForSeconds(1.5);
                if (SoundManager* sound = SoundManager::instance.get()) sound->OnGetCoin();
                if (Money::instance) Money::instance->AddMoneyToGeneral(amount);
                MediumPulse();
                break;
            case RewardType::keys:
                co_await WaitForSeconds(1.5);
                if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound_GetKey();
                if (KeysData::instance) KeysData::instance->AddKeys(amount);
                MediumPulse();
                break;
            case RewardType::extraPucks:
                if (Player* p = FindObjectOfType<Player>()) p->AddExtraPuck(amount);
                MediumPulse();
                break;
            default:
                break;
        }
    }
    // Reached with an empty reward too, so closing without a prize still restarts the last-touch
    // timer. The swipe area is shown again one second later: about 2.5 seconds after the start for
    // coins, one second for extra pucks.
    StartTimerLastTouch();
    co_await WaitForSeconds(1.0);
    Show(directionsSwipe, true);
}
