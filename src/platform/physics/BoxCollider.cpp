/*
 * Builds a world-space box from local center and size, using absolute size and scale so mirroring
 * cannot give negative half extents.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

void BoxCollider::SetSize(const glm::vec3& s) {
    size_ = s;
    ShapeChanged();
}

Shape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    return Shape::Box(t.TransformPoint(center_), glm::mat3_cast(t.rotation()), glm::abs(size_) * scale * 0.5f);
}
