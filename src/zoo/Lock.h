#pragma once
// On one lock of a cage: opening it spawns its burst effect and hides the lock.
#include "platform/core/Component.h"
#include "platform/core/World.h"

class Lock : public Component {
public:
    Template explosionLock;

    void ExplodeLock();
};
