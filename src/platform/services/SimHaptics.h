#pragma once
// The simulated haptics: counts the pulses that pass the switch (on at start).
#include <array>

#include "platform/services/Haptics.h"

class SimHaptics : public Haptics {
public:
    void SetEnabled(bool on) override { enabled_ = on; }
    bool enabled() const override { return enabled_; }
    void Pulse(HapticPulse kind) override {
        if (enabled_) ++pulses[static_cast<size_t>(kind)];
    }
    int Count(HapticPulse kind) const { return pulses[static_cast<size_t>(kind)]; }
    std::array<int, 7> pulses{};

private:
    bool enabled_ = true;
};
