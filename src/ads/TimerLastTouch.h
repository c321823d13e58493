#pragma once
// The idle timer: measures on the wall clock how long the player has not touched the screen and,
// once that passes the idle delay, asks for the idle interstitial every frame until a new period
// starts. The last touch is also kept in the stored setting "lastSwipeClick".
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TimerLastTouch : public Component {
public:
    static inline Ref<TimerLastTouch> instance;

    uint64_t lastSwipeClick = 0;          // local time of the last touch, 100-ns ticks
    float msToWait = 10000;               // the idle delay of the running period
    float mstoWaitForReset = 10000000;    // the delay each restart takes
    bool timerTouchIsOn = false;          // a period is being measured
    bool timerLastTouchIsEnable = false;  // the current screen lets the timer run
    bool removeAdsBought = false;
    float secondLeftDebug = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetTimerNoTouchAds(float ms);
    // A touch now: handler of the character's slides.
    void TimeSwipeClick();
    void PauseTimerLastTouch();
    void ResetAndRestartLastTouchTimer();
    void EnableLastTouchTimer() { timerLastTouchIsEnable = true; }
    void DisableLastTouchTimer() { timerLastTouchIsEnable = false; }
    void SetIsNoAds();
    // The app regained (true) or lost (false) the focus.
    void OnApplicationFocus(bool focus);
};
