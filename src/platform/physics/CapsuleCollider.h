#pragma once
// A capsule along a local axis (`direction` 0 = X, 1 = Y, 2 = Z): `height` is the full length
// including the caps, `radius` scales with the larger of the two other axes.
#include "platform/physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetRadius(float r);
    void SetHeight(float h);
    void SetDirection(int axis);
    Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};
