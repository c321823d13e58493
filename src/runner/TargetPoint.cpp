/*
 * Resolves what a shooter aims at, and finds the nearest tagged object by a linear scan.
 */
#include "runner/TargetPoint.h"

#include <limits>

#include "platform/core/World.h"

SceneObject* TargetPoint::AimOf(SceneObject* o) {
    if (!o) return nullptr;
    auto* point = o->GetComponent<TargetPoint>();
    return point && point->targetTransform ? point->targetTransform.get() : o;
}

SceneObject* FindNearestTagged(std::string_view tag, const glm::vec3& from, float range) {
    SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (SceneObject* o : World::Get().FindGameObjectsWithTag(tag)) {
        const float d = glm::distance(from, o->transform.position());
        // The strict comparison keeps the first of two equally near objects.
        if (d < best) {
            best = d;
            nearest = o;
        }
    }
    // With no candidates best is still infinity, so a finite range gives null; a distance equal to
    // range counts.
    return best <= range ? nearest : nullptr;
}
