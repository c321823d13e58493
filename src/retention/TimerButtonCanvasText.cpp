/*
 * Keeps a text in step with the chest timer by polling it each frame while updateUiNeeded is set.
 * A reward or entering the menu sets that flag; the timer's end event writes the ready text and
 * clears it.
 */
#include "retention/TimerButtonCanvasText.h"

#include "platform/ui/Text.h"
#include "retention/TimerTreasure.h"
#include "retention/TreasurePopupState.h"
#include "screens/MenuState.h"

void TimerButtonCanvasText::OnEnable() {
    TreasurePopupState::OnPlayerRewarded.Add([this] { updateUiNeeded = true; }, this);
    MenuState::OnEnterMenuState.Add([this] { updateUiNeeded = true; }, this);
    TimerTreasure::OnTimerIsFinished.Add(
        [this] {
            if (timerTreasure) timerTreasure->text = readyText;
            updateUiNeeded = false;
        },
        this);
}

void TimerButtonCanvasText::OnDisable() {
    TreasurePopupState::OnPlayerRewarded.RemoveOwner(this);
    MenuState::OnEnterMenuState.RemoveOwner(this);
    TimerTreasure::OnTimerIsFinished.RemoveOwner(this);
}

void TimerButtonCanvasText::Start() {
    // TimerIsFinished returns true only on the call that ends the countdown. If it ended earlier,
    // updating stays on and Update writes the ready text.
    updateUiNeeded = !(TimerTreasure::instance && TimerTreasure::instance->TimerIsFinished());
}

void TimerButtonCanvasText::Update() {
    // The countdown while it runs; the button shows only while it runs or once it is over.
    if (updateUiNeeded && timerTreasure && TimerTreasure::instance)
        timerTreasure->text =
            TimerTreasure::instance->timerTreasureIsOn ? TimerTreasure::instance->timerLeftString : readyText;
}
