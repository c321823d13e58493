#pragma once
// The time-attack countdown text of the run HUD: the seconds left with two decimals, then
// "TIME'S UP" when the count runs out.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class Timer_UI : public Component {
public:
    Ref<Text> timerText;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateUi(float seconds);
    void OnTimerUp();
    void DeclareLinks(LinkList& l) const override {
        l.Required("timerText", timerText);
    }
};
