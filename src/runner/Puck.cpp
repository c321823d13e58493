/*
 * Reads and writes a puck skin's state in the settings, under a key built from newIndex.
 */
#include "runner/Puck.h"

#include "platform/system/Settings.h"

void Puck::SetSkinIndexAndState(int) { _state = Settings::GetString(StateKey()); }

void Puck::SetIsAShadowSkinNotUnlockedDuringGame() {
    _state = kShadowState;
    Settings::SetString(StateKey(), _state);
}
