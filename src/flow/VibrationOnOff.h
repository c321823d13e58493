#pragma once
// A vibration toggle that keeps its own state, starting from the scene value.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Image;
class Text;

class VibrationOnOff : public Component {
public:
    bool vibrationOnBool = false;
    Ref<Text> vibrationOnOffText;
    Ref<Image> spriteButton;

    void TurnVibration();
    void DeclareLinks(LinkList& l) const override {
        l.Required("vibrationOnOffText", vibrationOnOffText);
        l.Required("spriteButton", spriteButton);
    }
};
