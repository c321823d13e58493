/*
 * Brings flags, labels, vibration and volume in line with the stored settings at Start, then
 * changes them together on each press. SoundSettings does the reading, storing and applying, while
 * the two bool members hold the state that a press inverts.
 */
#include "flow/SettingsInitializer.h"

#include "flow/SoundSettings.h"
#include "platform/system/Settings.h"
#include "platform/ui/Text.h"

void SettingsInitializer::Start() {
    // Vibration, then sound; an unknown stored value leaves that one untouched.
    if (auto on = SoundSettings::ReadVibration()) {
        vibrationOnBool = *on;
        if (vibrationOnOffText) vibrationOnOffText->text = SoundSettings::VibrationLabel(*on);
        SoundSettings::ApplyVibration(*on);
    }
    if (auto on = SoundSettings::ReadSound()) {
        soundOnBool = *on;
        SoundSettings::ApplyVolume(*on);
        if (soundOnOffText) soundOnOffText->text = SoundSettings::SoundLabel(*on);
    }
    // Runs last so that the scene's value overrides the stored one for the volume; the flag and
    // label keep the stored choice.
    if (PlayableActivateSoundControl) SoundSettings::ApplyVolume(soundOnOffPlayable);
}

void SettingsInitializer::TurnSound() {
    // Flips the member, not the stored text, so if Start could read nothing, the first press goes
    // from false to on.
    soundOnBool = !soundOnBool;
    if (soundOnOffText) soundOnOffText->text = SoundSettings::SoundLabel(soundOnBool);
    SoundSettings::StoreSound(soundOnBool);
    SoundSettings::ApplyVolume(soundOnBool);
}

void SettingsInitializer::TurnVibration() {
    vibrationOnBool = !vibrationOnBool;
    if (vibrationOnOffText) vibrationOnOffText->text = SoundSettings::VibrationLabel(vibrationOnBool);
    SoundSettings::ApplyVibration(vibrationOnBool);
    SoundSettings::StoreVibration(vibrationOnBool);
}

// Leaves soundOnBool alone, so the next TurnSound still flips from the earlier choice.
void SettingsInitializer::TurnSoundOnOff(bool sound) { SoundSettings::ApplyVolume(sound); }
