/*
 * Keeps two on/off player settings as text and applies them to the master volume and the haptics.
 * Reading, storing and applying are separate steps: storing alone changes nothing heard or felt,
 * and applying alone is lost to the next read. Captions follow the edition flag at the moment of
 * the call.
 */
#include "flow/SoundSettings.h"

#include "flow/VersionConstants.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"

namespace {
std::optional<bool> Read(const char* key, const char* on, const char* off, bool byDefault) {
    if (!Settings::HasKey(key)) {
        // The default is written as text too, so the next read finds the key and compares it like
        // a player's choice.
        Settings::SetString(key, byDefault ? on : off);
        return byDefault;
    }
    const std::string v = Settings::GetString(key);
    if (v == on) return true;
    if (v == off) return false;
    // Text that is neither word stays stored, and the caller has to handle the empty optional.
    return std::nullopt;
}
}  // namespace

std::optional<bool> SoundSettings::ReadSound() { return Read("sound", "soundOn", "soundOff", true); }
std::optional<bool> SoundSettings::ReadVibration() {
    return Read("vibrations", "vibrationsOn", "vibrationsOff", false);
}
void SoundSettings::StoreSound(bool on) { Settings::SetString("sound", on ? "soundOn" : "soundOff"); }
void SoundSettings::StoreVibration(bool on) {
    Settings::SetString("vibrations", on ? "vibrationsOn" : "vibrationsOff");
}
void SoundSettings::ApplyVolume(bool on) { AudioListener::volume = on ? 1.0f : 0.0f; }
void SoundSettings::ApplyVibration(bool on) { Services::haptics().SetEnabled(on); }

std::string SoundSettings::SoundLabel(bool on) {
    // With no VersionConstants instance the English caption is used.
    if (VersionConstants::instance && VersionConstants::instance->chineseVersion) return on ? "声音：开" : "声音：关";
    return on ? "Sound On" : "Sound Off";
}

std::string SoundSettings::VibrationLabel(bool on) {
    if (VersionConstants::instance && VersionConstants::instance->chineseVersion) return on ? "振动：开" : "振动：关";
    return on ? "Vibration On" : "Vibration Off";
}
