/*
 * Sets the angles again each frame, since a parent's turn would carry the object along.
 */
#include "runner/SetRotation.h"

#include "platform/core/Transform.h"

void SetRotation::Update() {
    transform().SetEulerAngles(rotation);
}
