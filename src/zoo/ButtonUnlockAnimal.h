#pragma once
// On the open-locks button of the cage panel: the press is announced to the victory screen.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class ButtonUnlockAnimal : public Component {
public:
    static inline Event<> OnUnlockOneLock;

    void UnlockOneLock() { OnUnlockOneLock.Raise(); }
};
