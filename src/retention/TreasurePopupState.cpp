/*
 * Runs the treasure popup as one state of the game's state machine. Enter picks between a ready
 * look and a waiting look from the shared TimerTreasure, and Tick and the timer's event keep that
 * choice current while the popup is open. Both ways of claiming, plain and doubled after the
 * video, end in the PayOut routine, which pays, restarts the timer and switches back to the state
 * that opened the popup. The `paying_` flag spans that whole routine, so one finished chest cannot
 * start two pay-outs.
 */
#include "retention/TreasurePopupState.h"

#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/Money.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Int32.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "retention/TimerTreasure.h"

namespace {

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void Interactable(const Ref<SceneObject>& o, bool on) {
    if (!o) return;
    if (auto* b = o->GetComponent<Button>()) b->interactable = on;
    if (auto* g = o->GetComponent<CanvasGroup>()) g->interactable = on;
}
TimerTreasure* Timer() {
    return TimerTreasure::instance.get();
}
// With no timer instance this reads as not finished, so a true result also proves that Timer() is
// non-null. GiveMoney and DoubleCoinsAndReward rely on that when they read amountToAdd without a
// check.
bool ChestFinished() {
    return Timer() && Timer()->timerIsFinished;
}

}  // namespace

void TreasurePopupState::Enter(AState* from) {
    fromState = from;
    Show(popUpTreasureCanvas, true);
    Log::Info("Timer treasure state == ", ChestFinished() ? "True" : "False");
    // PayOut gives back only the panel at its end and leaves the two claim buttons disabled, so
    // each opening has to enable them again.
    MakeButtonsClaimsInteractive();
    TimerTreasure::OnTimerIsFinished.Add([this] { OnTimerFinish(); }, this);
    timerIsFinish = ChestFinished();
    if (timerIsFinish) {
        ReadyLook();
    } else {
        WaitingLook();
    }
}

void TreasurePopupState::Exit(AState*) {
    // OnTimerIsFinished is static and its handler captures `this`; without the removal it would
    // keep redrawing a closed popup.
    TimerTreasure::OnTimerIsFinished.RemoveOwner(this);
    Show(popUpTreasureCanvas, false);
}

void TreasurePopupState::ReadyLook() {
    Show(youAreGreatText, false);
    Show(buttonClaim, true);
    Show(buttonAds, true);
    if (timerTreasure) timerTreasure->gameObject()->SetActive(false);
    Show(closeButton, false);
    Show(noThanksButton, true);
    if (amountTreasureChestText) {
        // The parent panel is switched, not just the text, so the amount's surroundings appear and
        // vanish with it.
        if (Transform* p = amountTreasureChestText->transform().parent()) p->gameObject()->SetActive(true);
        amountTreasureChestText->text = std::to_string(Timer() ? Timer()->amountToAdd : 0);
    }
}

void TreasurePopupState::WaitingLook() {
    Show(youAreGreatText, true);
    Show(buttonClaim, false);
    Show(buttonAds, false);
    if (timerTreasure) {
        timerTreasure->gameObject()->SetActive(true);
        timerTreasure->text = Timer() ? Timer()->timerLeftString : std::string();
    }
    Show(noThanksButton, false);
    Show(closeButton, true);
    if (amountTreasureChestText)
        if (Transform* p = amountTreasureChestText->transform().parent()) p->gameObject()->SetActive(false);
}

void TreasurePopupState::OnTimerFinish() {
    ReadyLook();
    if (timerTreasure) timerTreasure->text.clear();
}

void TreasurePopupState::Tick() {
    if (timerTreasure && Timer()) timerTreasure->text = Timer()->timerLeftString;
    // `timerIsFinish` holds the look chosen last, so the looks are redrawn when the timer's state
    // changes and not every frame. The second branch covers a timer that starts again while the
    // popup is open.
    if (ChestFinished() && !timerIsFinish) {
        timerIsFinish = true;
        ReadyLook();
    } else if (!ChestFinished() && timerIsFinish) {
        timerIsFinish = false;
        WaitingLook();
    }
}

void TreasurePopupState::ClosePopUpTreasure() {
    if (!manager) return;
    // With no opener recorded the popup falls back to the "Menu" state.
    manager->SwitchState(fromState ? fromState->GetName() : std::string("Menu"));
}

void TreasurePopupState::GiveMoney() {
    if (!ChestFinished() || paying_) return;
    if (spawnCoins) spawnCoins(0);
    StartRoutine(PayOut(Timer()->amountToAdd));
}

void TreasurePopupState::PlayVideo() {
    if (GameManager::instance) GameManager::instance->ShowRV("TreasureTimer");
}

void TreasurePopupState::DoubleCoinsAndReward() {
    // A late grant after the chest was paid, or before it is over, pays nothing.
    if (!ChestFinished() || paying_) {
        Log::Warning("TreasureTimer rewarded with no chest ready to open");
        return;
    }
    if (spawnCoins) spawnCoins(0);
    MakeButtonsClaimsNotInteractive();
    const int doubled = Int32::Mul(Timer()->amountToAdd, 2);
    // Shows the sum that will really be paid: a chest of 50 changes to 100 here, and the same
    // value goes to PayOut.
    if (amountTreasureChestText) amountTreasureChestText->text = std::to_string(doubled);
    StartRoutine(PayOut(doubled));
}

// Coins arrive after 2 seconds, and the event, the timer restart and the switch back follow 1
// second later. The amount is a parameter fixed at the claim, so restarting the timer cannot alter
// it. `paying_` must fall only after RestartTimer, or the same finished chest could be claimed
// again.
Routine TreasurePopupState::PayOut(int amount) {
    paying_ = true;
    MakeButtonsClaimsNotInteractive();
    MakeButtonsPanelNotInteractive();
    co_await WaitForSeconds(2);
    if (Money::instance) Money::instance->AddMoneyToGeneral(amount);
    co_await WaitForSeconds(1);
    OnPlayerRewarded.Raise();
    if (TimerTreasure* t = Timer()) t->RestartTimer();
    paying_ = false;
    MakeButtonsPanelInteractive();
    if (fromState && manager) manager->SwitchState(fromState->GetName());
}

void TreasurePopupState::MakeButtonsPanelInteractive() {
    Interactable(buttonPanel, true);
}
void TreasurePopupState::MakeButtonsPanelNotInteractive() {
    Interactable(buttonPanel, false);
}
void TreasurePopupState::MakeButtonsClaimsInteractive() {
    Interactable(buttonClaim, true);
    Interactable(buttonAds, true);
}
void TreasurePopupState::MakeButtonsClaimsNotInteractive() {
    Interactable(buttonClaim, false);
    Interactable(buttonAds, false);
}
