/*
 * Turns the object by a share of its speed each frame, one rotation per set flag.
 */
#include "runner/Rotator.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Rotator::Update() {
    // Scaling by frame time keeps the speed independent of frame rate: 90 degrees per second over
    // 0.02 s is 1.8 degrees.
    Turn(speed * Time::deltaTime);
}

void Rotator::Turn(float degrees) {
    Transform& t = transform();
    if (ForwardX) t.Rotate({degrees, 0, 0});
    if (ForwardY) t.Rotate({0, degrees, 0});
    if (ForwardZ) t.Rotate({0, 0, degrees});
    if (ReverseX) t.Rotate({-degrees, 0, 0});
    if (ReverseY) t.Rotate({0, -degrees, 0});
    if (ReverseZ) t.Rotate({0, 0, -degrees});
}
