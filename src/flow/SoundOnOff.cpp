/*
 * Flips its own sound flag and passes each flip to the caption, the stored setting and the master
 * volume.
 */
#include "flow/SoundOnOff.h"

#include "flow/SoundSettings.h"
#include "platform/ui/Text.h"

void SoundOnOff::Start() {
    // Applies soundOnOff for this run only; nothing is stored.
    if (PlayableActivateSoundControl) SoundSettings::ApplyVolume(soundOnOff);
}

void SoundOnOff::TurnSound() {
    soundOnBool = !soundOnBool;
    if (soundOnOffText) soundOnOffText->text = SoundSettings::SoundLabel(soundOnBool);
    SoundSettings::StoreSound(soundOnBool);
    SoundSettings::ApplyVolume(soundOnBool);
}

void SoundOnOff::TurnSoundOnOff(bool sound) { SoundSettings::ApplyVolume(sound); }
