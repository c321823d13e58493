#pragma once
// Plays the same level again: reloads the scene at once, with no ad and no change of level.
#include "platform/core/Component.h"

class ReplayButton : public Component {
public:
    void Replay();
};
