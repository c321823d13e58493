#pragma once
// The two stored player settings and how they apply: "sound" is the master volume (1 or 0),
// "vibrations" the global switch of the haptics.
#include <optional>
#include <string>

struct SoundSettings {
    // The stored state; a missing key is written with its default first ("soundOn",
    // "vibrationsOff"); an unknown value gives nothing.
    static std::optional<bool> ReadSound();
    static std::optional<bool> ReadVibration();
    static void StoreSound(bool on);
    static void StoreVibration(bool on);
    static void ApplyVolume(bool on);
    static void ApplyVibration(bool on);
    // The toggles' captions in the edition shown.
    static std::string SoundLabel(bool on);
    static std::string VibrationLabel(bool on);
};
