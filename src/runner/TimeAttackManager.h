#pragma once
// The time-attack countdown. A level's seconds come from the level build; the first swipe of a run
// starts the count on scaled frame time (so a pause halts it). A stop ends it quietly; running out
// raises OnTimerUp and opens the defeat screen at once. The revives add their seconds and start it
// again from what was left.
#include "platform/core/Links.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class LevelBuilder;

class TimeAttackManager : public Component {
public:
    // Seconds left, raised on every change and on every frame of the count.
    static inline Event<float> OnTimerUpdate;
    static inline Event<> OnTimerUp;

    int numberOfTimeAttackLevel = 30;  // shown after the current level and a slash
    float timer = 0;
    Ref<LevelBuilder> levelBuilder;  // its timer_TimeAttack is the start value at wake

    void DeclareLinks(LinkList& l) const override { l.Required("levelBuilder", levelBuilder); }
    bool stopTimer = false;
    bool timerIsOver = false;  // the last count ended by running out
    float secondToAdd_Time = 0;
    float secondToAdd_Fall = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetTimer(float seconds);
    void StartTimer();
    void StopTimer() { stopTimer = true; }
    float GetTimer() const { return timer; }
    void AddSecondToTimerWhenLoseBecauseOfTime();
    void AddSecondToTimerWhenFall();

private:
    Routine Countdown();
    RoutineHandle countdown_;
};
