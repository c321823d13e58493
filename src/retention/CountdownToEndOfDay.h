#pragma once
// The time left until the coming midnight, as "HH:MM:SS", refreshed every second.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;

class CountdownToEndOfDay : public Component {
public:
    Ref<Text> countdownText;
    int64_t endOfDay = 0;  // local ticks of the coming midnight

    void Start() override;
    void UpdateTimer();

    // Hours, minutes and seconds of a span of ticks, each two digits (more for hours past 99).
    static std::string Format(int64_t ticks);
    void DeclareLinks(LinkList& l) const override {
        l.Required("countdownText", countdownText);
    }
};
