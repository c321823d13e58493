#include "runner/CannonTick.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

void CannonTick::Start() {
    if (timeBetweenTicks < 0.05f) timeBetweenTicks = 0.5f;  // a near-zero interval would fire every frame
}

void CannonTick::Update() {
    if (time < timeBetweenTicks) {
        time += Time::deltaTime;
        return;
    }
    Log::Info("tick = ", time);
    OnTick.Raise();
    time = 0;
}
