/*
 * Builds the world sphere from the transform on each request; changing the radius also calls
 * ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 s = glm::abs(t.lossyScale());
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; absolute values keep mirroring from making it
    // negative.
    return Shape::Sphere(t.TransformPoint(center_), std::fabs(radius_) * std::max({s.x, s.y, s.z}));
}
