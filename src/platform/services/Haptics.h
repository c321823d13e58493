#pragma once
// Haptic pulses behind one global switch.
enum class HapticPulse { Selection, Success, Warning, Failure, Light, Medium, Heavy };

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void SetEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
    virtual void Pulse(HapticPulse kind) = 0;
};
