#pragma once
// A sphere: `center` local, `radius` scaled by the largest axis of the object's scale.
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
};
