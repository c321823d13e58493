#pragma once
// Plays the clip of its own object's animation; bound to a button or an animation event.
#include "platform/core/Component.h"

class PlayAnimation : public Component {
public:
    void PlayAnim();
};
