#pragma once
// On the zoo map: asks for the "ZooMapInterstitial" every period of the visit, the period chosen by
// the A/B flag. A closed interstitial restarts the period, a missing one retries 10 s later, and a
// rewarded video pauses the count until it is granted.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class InterstitialManager;

class TimerInterstitialZooMap : public Component {
public:
    static constexpr float kRetrySeconds = 10.0f;
    static constexpr float kIdle = 1e9f;

    float timeRemaining = 60;
    bool timerIsRunning = false;
    float timerTimeForThisSession = 0;
    bool timerInterstitialEnable = false;
    Ref<InterstitialManager> interstitialManager;

    // The period of a flag value, 0 for a value with no period (which leaves the timer off).
    static float PeriodFor(int abTestZooMapInterstitials);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void SetTimerAndStart();
    void StartTimer(float timer);
    void RestartTimer();
    void RestartTimerIfNoAdsAvailable();
    void StopTimer();
    void ResetTimer();
    void DeclareLinks(LinkList& l) const override {
        l.Required("interstitialManager", interstitialManager);
    }
};
