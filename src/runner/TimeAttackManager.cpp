/*
 * Counts a time-attack level down in a routine and reports the seconds through events. SetTimer
 * must supply the seconds before StartTimer runs, as a count started at 0 goes straight to the
 * defeat screen. StopTimer only sets a flag, which Countdown reads when it next resumes.
 */
#include "runner/TimeAttackManager.h"

#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/StateNames.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "runner/LevelBuilder.h"

void TimeAttackManager::Awake() {
    SetTimer(levelBuilder ? levelBuilder->timer_TimeAttack : 0.0f);
}

void TimeAttackManager::OnEnable() {
    // Registered with this as owner: the lambdas hold a raw pointer, and OnDisable removes them by
    // that owner.
    LevelBuilder::OnSettingTimer.Add([this](float seconds) { SetTimer(seconds); }, this);
    GameManager::OnStartingGameWithSwipe.Add([this] { StartTimer(); }, this);
}

void TimeAttackManager::OnDisable() {
    LevelBuilder::OnSettingTimer.RemoveOwner(this);
    GameManager::OnStartingGameWithSwipe.RemoveOwner(this);
}

void TimeAttackManager::SetTimer(float seconds) {
    timer = seconds;
    OnTimerUpdate.Raise(seconds);
}

void TimeAttackManager::StartTimer() {
    // Cleared before the mode check, so a start outside time-attack mode resets the flags too.
    stopTimer = false;
    timerIsOver = false;
    if (!Data::instance || !Data::instance->isTimeAttackMode) return;
    // One count at a time: a start right after a stop must not leave the earlier count running too.
    if (countdown_) StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown());
}

Routine TimeAttackManager::Countdown() {
    while (timer > 0) {
        if (stopTimer) co_return;
        OnTimerUpdate.Raise(timer);
        co_await WaitForEndOfFrame();
        timer -= Time::deltaTime;
    }
    // Catches a stop made during the very wait in which the seconds ran out; without it a stopped
    // run would still end in defeat.
    if (stopTimer) co_return;
    timerIsOver = true;
    // The last frame usually overshoots, for example 0.01 - 0.02 = -0.01, and revive seconds must
    // be added to 0.
    timer = 0;
    Log::Info("TIME ATTACK : time is up");
    OnTimerUp.Raise();
    if (GameStateController* c = GameStateController::instance()) c->SwitchState(StateNames::Defeat);
}

// Adds seconds without starting a count; after a time-out, StartTimer has to be called again.
void TimeAttackManager::AddSecondToTimerWhenLoseBecauseOfTime() {
    timer += secondToAdd_Time;
    OnTimerUpdate.Raise(timer);
}

void TimeAttackManager::AddSecondToTimerWhenFall() {
    timer += secondToAdd_Fall;
    OnTimerUpdate.Raise(timer);
}
