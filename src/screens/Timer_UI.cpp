/*
 * Shows the time-attack events while enabled. The listeners capture this component, so OnDisable
 * has to remove them under the same owner, or later events would still call into a disabled
 * display.
 */
#include "screens/Timer_UI.h"

#include "platform/core/Text.h"
#include "platform/ui/Text.h"
#include "runner/TimeAttackManager.h"

void Timer_UI::OnEnable() {
    TimeAttackManager::OnTimerUpdate.Add([this](float seconds) { UpdateUi(seconds); }, this);
    TimeAttackManager::OnTimerUp.Add([this] { OnTimerUp(); }, this);
}

void Timer_UI::OnDisable() {
    TimeAttackManager::OnTimerUpdate.RemoveOwner(this);
    TimeAttackManager::OnTimerUp.RemoveOwner(this);
}

void Timer_UI::UpdateUi(float seconds) {
    if (timerText) timerText->text = text::FixedText(seconds, 2);
}

void Timer_UI::OnTimerUp() {
    if (timerText) timerText->text = "TIME'S UP";
}
