/*
 * Reads and writes a skin's stored state under a key built from its id.
 */
#include "retention/Skin.h"

#include "platform/system/Settings.h"

void Skin::SetSkinIndexAndState(int) {
    _state = Settings::GetString(StateKey());
}

void Skin::SetIsAShadowSkinNotUnlockedDuringGame() {
    _state = kShadowState;
    Settings::SetString(StateKey(), _state);
}
