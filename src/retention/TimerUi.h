/*
 * Declares a component that pairs a text with the timer it reads.
 */
#pragma once
// Debug display of the idle timer's seconds left.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Text;
class TimerLastTouch;

class TimerUi : public Component {
public:
    Ref<Text> timerUI;
    // Start replaces whatever was linked here with the result of its own search.
    Ref<TimerLastTouch> timerLastTouch;

    void Start() override;
    void Update() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("timerUI", timerUI);
        l.Required("timerLastTouch", timerLastTouch);
    }
};
