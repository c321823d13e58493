/*
 * Counts down during a zoo map visit and asks for an interstitial when the time is up. Start picks
 * the period from the A/B flag, and Update does the counting and stops itself before each request.
 * After that the count resumes through the events subscribed in OnEnable: a finished interstitial
 * or a watched rewarded video starts a full period, and a missing interstitial a short one.
 */
#include "zoo/TimerInterstitialZooMap.h"

#include "ads/AdsManager.h"
#include "ads/InterstitialManager.h"
#include "ads/RVManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

float TimerInterstitialZooMap::PeriodFor(int flag) {
    switch (flag) {
        case 0:
            return kIdle;
        case 1:
            return 55;
        case 2:
            return 45;
        case 3:
            return 65;
        default:
            // Neither this 0 nor the idle period of flag 0 leads to a request, because
            // SetTimerAndStart enables the timer for flags 1 to 3 alone.
            return 0;
    }
}

void TimerInterstitialZooMap::OnEnable() {
    InterstitialManager::OnFinishingInterstitialInZooMap.Add([this] { ResetTimer(); }, this);
    InterstitialManager::OnNoInterstitialAvailable.Add([this] { RestartTimerIfNoAdsAvailable(); }, this);
    RVManager::OnRVIsGoingToBeWatch.Add([this] { StopTimer(); }, this);
    RVManager::OnRVWatched.Add([this] { RestartTimer(); }, this);
}

void TimerInterstitialZooMap::OnDisable() {
    InterstitialManager::OnFinishingInterstitialInZooMap.RemoveOwner(this);
    InterstitialManager::OnNoInterstitialAvailable.RemoveOwner(this);
    RVManager::OnRVIsGoingToBeWatch.RemoveOwner(this);
    RVManager::OnRVWatched.RemoveOwner(this);
}

void TimerInterstitialZooMap::Start() {
    if (!interstitialManager) interstitialManager = FindObjectOfType<InterstitialManager>();
    SetTimerAndStart();
}

void TimerInterstitialZooMap::SetTimerAndStart() {
    // Without an AdsManager the flag counts as 0, which leaves the timer off.
    const int flag = AdsManager::instance ? AdsManager::instance->AbTestZooMapInterstitials : 0;
    timerTimeForThisSession = PeriodFor(flag);
    timerInterstitialEnable = flag >= 1 && flag <= 3;
    if (timerInterstitialEnable) StartTimer(timerTimeForThisSession);
}

void TimerInterstitialZooMap::StartTimer(float timer) {
    Log::Info("TIMER ZOO MAP INTERSTITIAL = StartTimer");
    timeRemaining = timer;
    timerIsRunning = true;
    Log::Info("TIMER ZOO MAP INTERSTITIAL = timer", timeRemaining);
}

void TimerInterstitialZooMap::Update() {
    // The event handlers set `timerIsRunning` even when the flag turned the timer off, so the
    // enable flag has to be tested as well.
    if (!timerInterstitialEnable || !timerIsRunning) return;
    if (timeRemaining > 0) {
        // The request comes one frame after the time runs out: 0.01 s left and a frame of 0.016 s
        // give -0.006, and the next Update goes past this branch.
        timeRemaining -= Time::deltaTime;
        return;
    }
    // The timer is stopped before the request. If the call raises one of the restart events before
    // it returns, the new time set by that handler is not overwritten.
    timeRemaining = kIdle;
    timerIsRunning = false;
    if (interstitialManager) interstitialManager->ShowInterstitial("ZooMapInterstitial");
}

void TimerInterstitialZooMap::ResetTimer() {
    Log::Info("TIMER ZOO MAP INTERSTITIAL = ResetTimer()");
    timerIsRunning = true;
    timeRemaining = timerTimeForThisSession;
}

void TimerInterstitialZooMap::StopTimer() {
    timerIsRunning = false;
}

void TimerInterstitialZooMap::RestartTimer() {
    Log::Info("TIMER ZOO MAP INTERSTITIAL = RestartTimer because we just watched an RV");
    // A full period, not the rest of the stopped one: with flag 2, a count stopped at 20 s starts
    // again at 45.
    timeRemaining = timerTimeForThisSession;
    timerIsRunning = true;
    Log::Info("TIMER ZOO MAP INTERSTITIAL = timer", timeRemaining);
}

void TimerInterstitialZooMap::RestartTimerIfNoAdsAvailable() {
    Log::Info("TIMER ZOO MAP INTERSTITIAL = RestartTimer");
    // If there is still no interstitial after this wait, the same event brings the timer back here
    // for another try.
    timeRemaining = kRetrySeconds;
    timerIsRunning = true;
    Log::Info("TIMER ZOO MAP INTERSTITIAL = timer", timeRemaining);
}
