/*
 * Builds a world-space capsule as a segment plus radius, taking absolute values so mirrored scales
 * still give a usable shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 s = glm::abs(t.lossyScale());
    const int d = direction_;
    const float r = std::fabs(radius_) * std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
    // Height 2 and radius 0.5 at unit scale leave 1 - 0.5 = 0.5 on each side; a height under two
    // radii leaves 0, a sphere.
    const float halfSegment = std::max(0.0f, std::fabs(height_) * s[d] * 0.5f - r);
    glm::vec3 axis(0.0f);
    axis[d] = 1.0f;
    const glm::vec3 c = t.TransformPoint(center_);
    const glm::vec3 dir = t.rotation() * axis;
    return Shape::Capsule(c - dir * halfSegment, c + dir * halfSegment, r);
}
