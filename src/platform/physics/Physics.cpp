/*
 * Static front for scene queries and gravity: each query passes its arguments to the one physics
 * world, which does the work, and hands back the result. The overlap calls first turn their
 * arguments into a world space shape, so both share one path.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Statics.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
constexpr glm::vec3 kDefaultGravity(0.0f, -9.81f, 0.0f);
// The comma expression registers the reset and then yields true, which makes the registration run
// as part of static initialisation.
const bool kGravityReset = (Statics::Register([] { Physics::gravity = kDefaultGravity; }), true);
}  // namespace

glm::vec3 Physics::gravity = kDefaultGravity;

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask) {
    std::vector<RaycastHit> out;
    PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, out);
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask) {
    std::vector<Collider*> out;
    PhysicsWorld::Get().Overlap(Shape::Sphere(center, radius), layerMask, out);
    return out;
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation, int layerMask) {
    std::vector<Collider*> out;
    // Normalizing keeps the matrix a pure rotation without scale, and the absolute value makes
    // negative half extents describe the same box.
    PhysicsWorld::Get().Overlap(Shape::Box(center, glm::mat3_cast(glm::normalize(orientation)), glm::abs(halfExtents)),
                                layerMask, out);
    return out;
}
