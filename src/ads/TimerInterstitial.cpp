#include "ads/TimerInterstitial.h"

#include <algorithm>

#include "platform/core/Time.h"

void TimerInterstitial::Start() {
    timeLeft = timeBetweenInterstitial;
}

// The flag opens on the frame whose time takes the countdown below zero; a countdown that lands
// exactly on zero opens one frame later.
void TimerInterstitial::Update() {
    if (!timerStarted) return;
    const float t = timeLeft - Time::deltaTime;
    timeLeft = std::max(t, 0.0f);
    weCanShowAnInterstitial = t < 0;
}

void TimerInterstitial::StartTimer() {
    if (timerStarted) return;
    timerStarted = true;
    timeLeft = timeBetweenInterstitial;
}

void TimerInterstitial::ResetInterstitialCountdown() {
    weCanShowAnInterstitial = false;
    timeLeft = timeBetweenInterstitial;
}

void TimerInterstitial::ResetCountdownWhenRestartGame() {
    weCanShowAnInterstitial = false;
    timerStarted = false;
    timeLeft = timeBetweenInterstitial;
}

void TimerInterstitial::SetTimerABTest(float timer) {
    timeBetweenInterstitial = timeLeft = timer;
}
