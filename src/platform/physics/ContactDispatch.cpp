/*
 * Lists the components that should hear of one contact, then calls on each the trigger or
 * collision method for the phase, stopping once `live` reports false. The list is taken before the
 * first call, so callbacks can change components without disturbing the loop.
 */
#include "platform/physics/ContactDispatch.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"

void ContactDispatch::Send(Collider* self, Rigidbody* selfBody, Collider* other, Phase phase,
                           const Collision* collision, const std::function<bool()>& live) {
    // Listed first: a callback may add or remove components.
    receivers_.clear();
    SceneObject* own = self->gameObject();
    for (const auto& c : own->components()) receivers_.emplace_back(c.get());
    if (selfBody && selfBody->gameObject() != own)
        for (const auto& c : selfBody->gameObject()->components()) receivers_.emplace_back(c.get());
    for (size_t i = 0; i < receivers_.size(); ++i) {
        if (!live()) return;
        // An earlier callback may have destroyed or disabled this component, so it is checked
        // again right before its turn.
        Component* c = receivers_[i].get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!collision) {
            if (phase == Phase::Enter) c->OnTriggerEnter(other);
            else if (phase == Phase::Stay) c->OnTriggerStay(other);
            else c->OnTriggerExit(other);
        } else {
            if (phase == Phase::Enter) c->OnCollisionEnter(*collision);
            else if (phase == Phase::Stay) c->OnCollisionStay(*collision);
            else c->OnCollisionExit(*collision);
        }
    }
}
