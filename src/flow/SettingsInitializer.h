#pragma once
// The settings screen's toggles: applies the stored sound and vibration settings at each scene load
// and flips them on a press, storing "soundOn"/"soundOff" under "sound" and
// "vibrationsOn"/"vibrationsOff" under "vibrations".
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class SettingsInitializer : public Component {
public:
    Ref<Text> soundOnOffText, vibrationOnOffText;
    bool soundOnBool = false, vibrationOnBool = false;
    bool PlayableActivateSoundControl = false;  // scene: force the volume from soundOnOffPlayable
    bool soundOnOffPlayable = false;

    void TurnSound();
    void TurnVibration();
    // Volume 1 or 0 without storing.
    void TurnSoundOnOff(bool sound);

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("soundOnOffText", soundOnOffText);
        l.Required("vibrationOnOffText", vibrationOnOffText);
    }
};
