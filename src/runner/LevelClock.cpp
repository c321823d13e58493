#include "runner/LevelClock.h"

#include "platform/core/Statics.h"

void LevelClock::Hold() {
    // A new app run starts with the clock running.
    static const bool registered = (Statics::Register([] { LevelClock::Reset(); }), true);
    (void)registered;
    held_ = true;
}

void LevelClock::Release() {
    if (!held_) return;
    held_ = false;
    OnRelease.Raise();
}
