#pragma once
// Delivers one contact callback to every enabled component of a collider's object, and of its
// rigid body's object when that is another one, in component order.
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

class ContactDispatch {
public:
    enum class Phase { Enter, Stay, Exit };

    // A trigger contact when `collision` is null. `live` is asked before each call: once a callback
    // has disabled or destroyed either collider, the rest are skipped.
    void Send(Collider* self, Rigidbody* selfBody, Collider* other, Phase phase, const Collision* collision,
              const std::function<bool()>& live);

private:
    std::vector<Ref<Component>> receivers_;
};
