#pragma once
// Desktop keys: R replays the level (through the interstitial, as the replay button). The arrow
// keys already reach the character as swipes through the swipe detector.
#include "platform/core/Component.h"

class Debug_Keyboard_Input : public Component {
public:
    void Update() override;
};
