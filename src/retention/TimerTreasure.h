#pragma once
// The timed treasure chest: after a waiting time the chest button shows, then the chest counts
// down in wall-clock time from a stored time stamp ("lastTreasureTime"), so the countdown also runs
// while the game is closed. The experiment's mode picks the lengths; mode 0 keeps the chest off.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class AdsManager;

class TimerTreasure : public Component {
public:
    static inline Ref<TimerTreasure> instance;
    static inline const char* const kLastTreasureTime = "lastTreasureTime";
    static constexpr float kOffMs = 1e16f;

    uint64_t lastSwipeClick = 0;  // start of the countdown, local ticks
    float msToWait = 300000;
    bool timerTreasureIsOn = false;
    bool timerIsFinished = false;
    std::string timerLeftString;
    float secondLeftDebug = 0;
    float sToWaitCase1 = 0, sToWaitCase2 = 0, sToWaitCase3 = 0;  // seconds in the scene, ms once awake
    float andro_BeforeShowingChest1 = 0, andro_BeforeShowingChest2 = 0, andro_BeforeShowingChest3 = 0;
    int amountTreasureChest1 = 0, amountTreasureChest2 = 0, amountTreasureChest3 = 0;
    int amountToAdd = 0;
    float timeLeftBeforePopUp = 0;
    Ref<AdsManager> adsManager;

    static inline Event<> OnTimerIsFinished;
    static inline Event<> OnHideTreasure;
    static inline Event<> OnShowTreasure;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetTimerTreasure(int timerTime);
    void RestartTimer();
    void StartTimer();
    void ResetTimer();
    void StopTreasureTimer();
    bool TimerIsFinished();
    int GetAmountForChestAccordingToLevel() const;
    void TransformSecondsInTime(float secondLeft);
    // "m:ss" of a duration in seconds; whole hours are not shown.
    static std::string MinutesSeconds(float seconds);

    // The app gained or lost focus: the countdown start is read back from the stored setting.
    void OnApplicationFocus(bool hasFocus);
    // The app was paused or resumed: the countdown start is written to the stored setting.
    void OnApplicationPause(bool paused);

    // Seconds left of a countdown of `ms` started at `start`; a clock set back before the start
    // counts as no time elapsed.
    static double SecondsLeft(float ms, uint64_t start, int64_t now);

private:
    Routine AppearanceRoutine(float waitSeconds);
    RoutineHandle appearance_{};
    bool appearing_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("adsManager", adsManager);
    }
};
