/*
 * Forwards the level change to TimeAttackData, then raises the event, so listeners read the
 * updated level.
 */
#include "runner/TimeAttackCheat.h"

#include "runner/TimeAttackData.h"

void TimeAttackCheat::AddToTimeAttackLevel(int addamount) {
    if (!TimeAttackData::instance) return;
    TimeAttackData::instance->AddToTimeAttackLevel(addamount);
    OnChangingTimeAttackLevelCheatCode.Raise();
}
