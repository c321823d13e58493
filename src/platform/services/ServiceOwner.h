#pragma once
// Remembers who asked for a callback, so a callback whose owner has died is dropped. No owner:
// the callback always runs.
#include <cstdint>

#include "platform/core/Object.h"

struct ServiceOwner {
    bool owned = false;
    uint32_t slot = 0, generation = 0;

    static ServiceOwner Of(const Object* o) {
        return o ? ServiceOwner{true, o->slot(), o->generation()} : ServiceOwner{};
    }
    bool alive() const { return !owned || Object::IsAlive(slot, generation); }
};
