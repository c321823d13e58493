#pragma once
// An oriented box: `center` and `size` in the object's local space, scaled with its transform.
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& s);
    Shape WorldShape() const override;

private:
    glm::vec3 size_{1.0f};
};
