/*
 * Decides whether an interstitial is shown and how the game goes on afterwards. Each request
 * stores its label, then either shows an ad or takes its own path without one at once. When an ad
 * was shown, the mediation's closed or show-failed event comes back later, and the stored label
 * picks the continuation. `adShown_` ties that answer to the manager that asked, since several
 * managers can listen to the same events. Both answers end by loading the next ad.
 */
#include "ads/InterstitialManager.h"

#include "ads/AdsManager.h"
#include "ads/TimerInterstitial.h"
#include "ads/TimerLastTouch.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "runner/EndOfRun.h"
#include "runner/Player.h"

namespace {
constexpr const char* kReload = "beforeToReloadScene";
constexpr const char* kNoTouch = "NoTouchInterstitial";
constexpr const char* kZooMap = "ZooMapInterstitial";
constexpr const char* kBeforeEnd = "beforeEnd";
constexpr const char* kBeforeEndPerfect = "beforeEndPerfect";

bool Ready() {
    return Services::ads().IsInterstitialReady();
}
bool IsMidLevel(const std::string& label) {
    return label == kBeforeEnd || label == kBeforeEndPerfect;
}
}  // namespace

void InterstitialManager::OnEnable() {
    InterstitialEvents& ev = AdMediation::interstitial;
    // The second argument marks this manager as the owner, which is how OnDisable finds these
    // handlers again. They capture `this`, so they must not stay registered beyond it.
    ev.closed.Add([this] { InterstitialAdClosedEvent(); }, this);
    ev.showFailed.Add([this](const std::string& e) { InterstitialAdShowFailedEvent(e); }, this);
    // Ready, load failed, show succeeded, clicked and opened need no action.
}

void InterstitialManager::OnDisable() {
    InterstitialEvents& ev = AdMediation::interstitial;
    ev.closed.RemoveOwner(this);
    ev.showFailed.RemoveOwner(this);
}

void InterstitialManager::Show() {
    // Set before the call, so an answer that arrives while ShowInterstitial is still running is
    // already recognised as this manager's.
    adShown_ = true;
    Services::ads().ShowInterstitial();
}

void InterstitialManager::PauseIdleTimer() {
    if (timerLastTouch) timerLastTouch->PauseTimerLastTouch();
}

void InterstitialManager::RestartIdleTimer() {
    if (timerLastTouch) timerLastTouch->ResetAndRestartLastTouchTimer();
}

void InterstitialManager::ShowInterstitialIfReady(const std::string& interstitialName) {
    actualInterstitialName = interstitialName;
    PauseIdleTimer();
    // A missing timer counts as a cooldown that is not over, so the scene reloads without an ad.
    if (Ready() && timer && timer->weCanShowAnInterstitial) {
        PauseIdleTimer();
        Show();
    } else {
        GameManager::ReloadScene();
    }
}

void InterstitialManager::ShowInterstitialDuringGameIfTimerSwipeReady(const std::string& interstitialName) {
    actualInterstitialName = interstitialName;
    Log::Info("I want to show an interstitial because timerswipe ready");
    if (Ready()) {
        Show();
    } else {
        OnPlayingAdsNoTouch.Raise("Interstitial not ready");
        if (timerLastTouch) timerLastTouch->TimeSwipeClick();
    }
}

void InterstitialManager::ShowInterstitial(const std::string& interstitialName) {
    actualInterstitialName = interstitialName;
    PauseIdleTimer();
    // This path checks the no-ads state itself and ignores the cooldown. Either obstacle raises
    // the same event, so listeners cannot tell them apart.
    if (Ready() && !Services::sdk().IsNoAds()) {
        Log::Info("INTERSTITIAL : Play Interstitial directly");
        Show();
    } else {
        OnNoInterstitialAvailable.Raise();
        Log::Info("INTERSTITIAL : The player has no ads || the interstitial is not ready");
    }
}

void InterstitialManager::ShowInterstitialDuringGameIfReady(const std::string& interstitialName) {
    actualInterstitialName = interstitialName;
    if (Ready() && timer && timer->weCanShowAnInterstitial) {
        const AdsManager* ads = AdsManager::instance.get();
        // Without an ads manager, interrupting the level counts as switched off and the run simply
        // goes on.
        if (!ads || !ads->AdsInterruptGameplay) {
            Log::Info("&&& No interruption");
        } else if (ads->interrupt_OnlyOnce && numberOfMidLevelInterstitialShown > 0) {
            Log::Info("&&& numberOfMidLevelInterstitialShown >=1");
        } else {
            PauseIdleTimer();
            // With `interrupt_OnlyOnce` set, the first request finds 0, shows its ad and leaves 1;
            // the next finds 1 and continues the run instead. The count belongs to this manager
            // and is not reset here.
            ++numberOfMidLevelInterstitialShown;
            Show();
            return;
        }
        // Not shown by choice: the run must still reach its end.
        ContinueCharacterEnd(interstitialName);
        return;
    }
    Log::Info("Interstitial not ready, i continue the game");
    ContinueCharacterEnd(interstitialName);
}

void InterstitialManager::ContinueCharacterEnd(const std::string& label) {
    Player* player = FindObjectOfType<Player>();
    if (!player) return;
    // The perfect end is a plain call, while the normal end is a routine that runs on this
    // manager. Any other label does nothing.
    if (label == kBeforeEndPerfect) {
        player->WhatToDoIfPerfectAndInterstitialOk();
    } else if (label == kBeforeEnd) {
        if (EndOfRun* end = player->GetComponent<EndOfRun>())
            StartRoutine(end->FinishVictoryAfterInterstitial());
    }
}

void InterstitialManager::InterstitialAdClosedEvent() {
    if (!adShown_) return;  // an ad another scene's manager showed
    // Cleared first, so one ad is answered once: a second closed or failed event for it is
    // ignored.
    adShown_ = false;
    // A copy, because the member is cleared below and can be overwritten by a new request while
    // the label is still being compared.
    const std::string label = actualInterstitialName;
    Log::Info("INTERSTITIAL : InterstitialAdClosedEvent == ", label);
    if (label == kReload) {
        GameManager::ReloadScene();
    } else if (label == kNoTouch) {
        RestartIdleTimer();
        OnFinishingInterstitialInZooMap.Raise();
    } else if (label == kZooMap) {
        OnFinishingInterstitialInZooMap.Raise();
    } else if (IsMidLevel(label)) {
        ContinueCharacterEnd(label);
    }
    // Cleared before the event is raised, so a request made by a listener keeps the label it sets.
    actualInterstitialName.clear();
    OnFinishingInterstitial.Raise();
    RestartIdleTimer();
    Services::ads().LoadInterstitial();
}

void InterstitialManager::InterstitialAdShowFailedEvent(const std::string&) {
    if (!adShown_) return;
    adShown_ = false;
    const std::string label = actualInterstitialName;
    Log::Info("INTERSTITIAL : InterstitialAdShowFailedEvent");
    // Reload and mid-level labels continue just as after a close, so the game does not wait for an
    // ad that never appeared. The zoo map is told that no ad was available instead of that one
    // finished.
    if (label == kReload) {
        GameManager::ReloadScene();
    } else if (label == kNoTouch) {
        RestartIdleTimer();
    } else if (label == kZooMap) {
        OnNoInterstitialAvailable.Raise();
    } else if (IsMidLevel(label)) {
        ContinueCharacterEnd(label);
    }
    Services::ads().LoadInterstitial();
    actualInterstitialName.clear();
}
