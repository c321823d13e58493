#pragma once
// A button with its own cooldown in wall-clock time: after a press it stays disabled, showing the
// time left, until the cooldown from the stored stamp "lastRollerClick" is over.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Button;
class Text;

class TimeRoll : public Component {
public:
    static inline const char* const kLastRollerClick = "lastRollerClick";

    Ref<Button> rollerButton;
    uint64_t lastRollClick = 0;
    float msToWait = 5000;
    Ref<Text> rollerTimerText;

    void Start() override;
    void Update() override;
    void TimeRollClick();
    // True once the cooldown is over; then the text reads "Take It".
    bool IsReady();
    // "<h>h<mm>m <ss>s" of a duration in seconds.
    static std::string HoursMinutesSeconds(double seconds);
    void DeclareLinks(LinkList& l) const override {
        l.Required("rollerButton", rollerButton);
        l.Required("rollerTimerText", rollerTimerText);
    }
};
