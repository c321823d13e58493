#pragma once
// The ears of the scene; its static volume is the master volume of every sound (0 mutes all).
#include "platform/core/Component.h"
#include "platform/core/Statics.h"

class AudioListener : public Component {
public:
    static inline Static<float> volume{1.0f};
    static inline Static<bool> pause{false};
};
