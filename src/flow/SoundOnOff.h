#pragma once
// A sound toggle that keeps its own state, starting from the scene value.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Image;
class Text;

class SoundOnOff : public Component {
public:
    bool soundOnBool = false;
    Ref<Text> soundOnOffText;
    Ref<Image> spriteButton;
    bool PlayableActivateSoundControl = false;
    bool soundOnOff = false;

    void TurnSound();
    void TurnSoundOnOff(bool sound);
    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("soundOnOffText", soundOnOffText);
        l.Required("spriteButton", spriteButton);
    }
};
