/*
 * Finds the idle timer once, at Start, then copies its seconds into the text on each update.
 */
#include "retention/TimerUi.h"

#include "ads/TimerLastTouch.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

void TimerUi::Start() {
    timerLastTouch = FindObjectOfType<TimerLastTouch>();
}

void TimerUi::Update() {
    if (timerUI && timerLastTouch) timerUI->text = text::FloatText(timerLastTouch->secondLeftDebug);
}
