#pragma once
// The interstitial cooldown: started by the first swipe of a level, it counts the gap down on scaled
// frame time; an interstitial before a reload may show only once it has run out. Each scene brings
// a fresh one, so every level starts closed.
#include "platform/core/Component.h"

class TimerInterstitial : public Component {
public:
    float timeBetweenInterstitial = 20;  // the gap, seconds
    float timeLeft = 100000;             // the running countdown, seconds
    bool weCanShowAnInterstitial = false;
    bool timerStarted = false;

    void Start() override;
    void Update() override;

    // At the first swipe of a level; later calls in the same scene do nothing.
    void StartTimer();
    // Closed again for the full gap; a running countdown keeps running (revives, rewarded videos).
    void ResetInterstitialCountdown();
    // Closed and stopped until the next first swipe (home screen).
    void ResetCountdownWhenRestartGame();
    void SetTimerABTest(float timer);
    void StopCountdown() { timerStarted = false; }
    void RestartCountdown() { timerStarted = true; }

    float GetTimeLeft() const { return timeLeft; }
    float GetTimeBetweenInterstitial() const { return timeBetweenInterstitial; }
    bool GetTimerStarted() const { return timerStarted; }
    bool GetWeCanShowAnInterstitial() const { return weCanShowAnInterstitial; }
};
