/*
 * Flips its own vibration flag and passes it to the caption, the haptics and the stored setting.
 */
#include "flow/VibrationOnOff.h"

#include "flow/SoundSettings.h"
#include "platform/ui/Text.h"

void VibrationOnOff::TurnVibration() {
    vibrationOnBool = !vibrationOnBool;
    if (vibrationOnOffText) vibrationOnOffText->text = SoundSettings::VibrationLabel(vibrationOnBool);
    SoundSettings::ApplyVibration(vibrationOnBool);
    SoundSettings::StoreVibration(vibrationOnBool);
}
