#pragma once
// Debug display of the idle timer's seconds left.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;
class TimerLastTouch;

class TimerUi : public Component {
public:
    Ref<Text> timerUI;
    Ref<TimerLastTouch> timerLastTouch;

    void Start() override;
    void Update() override;
};
