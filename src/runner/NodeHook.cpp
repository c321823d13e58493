/*
 * Flies the object to the hit point with one linear tween, then switches it off.
 */
#include "runner/NodeHook.h"

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

void NodeHook::Gogogo(const glm::vec3& hit, const glm::vec3& from) {
    hitPoint = hit;
    origin = from;
    // The Ref lets the callback check that the object still exists.
    Ref<SceneObject> self = gameObject();
    Tween::Move(transform(), hitPoint, kFlight).SetEase(Ease::Linear).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}
