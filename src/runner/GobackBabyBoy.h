#pragma once
// The go-back warning: plays its object's animation when the character is stuck on a bridge.
#include "platform/core/Component.h"

class GobackBabyBoy : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void PlayWarning();
};
