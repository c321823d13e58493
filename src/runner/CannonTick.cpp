#include "runner/CannonTick.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "runner/LevelClock.h"

void CannonTick::Start() {
    if (timeBetweenTicks < 0.05f) timeBetweenTicks = 0.5f;  // a near-zero interval would fire every frame
}

void CannonTick::Update() {
    // Held, the cadence starts again from nothing: the volleys count from the run's first move.
    if (LevelClock::held()) {
        time = 0;
        return;
    }
    if (time < timeBetweenTicks) {
        time += Time::deltaTime;
        return;
    }
    Log::Info("tick = ", time);
    OnTick.Raise();
    time = 0;
}
