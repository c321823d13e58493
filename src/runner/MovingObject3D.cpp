/*
 * Drives one of several motions from FixedUpdate: a slide towards targetPos, or a turn done in
 * Turn. Start records the resting position and sets the first target or sweep. Reaching an end
 * leads to EndReached, which either reverses at once or starts a pause, and the end of a pause
 * does the reversal instead. SetTarget must follow each such reversal, since it reads the new
 * direction.
 */
#include "runner/MovingObject3D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/system/Random.h"
#include "runner/LevelClock.h"

namespace {
constexpr float kArrivedSq = 0.00001f * 0.00001f;

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    // Landing exactly on the target is what lets the arrival test succeed; the zero check keeps
    // the division valid even if maxStep is negative.
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
}
}  // namespace

void MovingObject3D::Start() {
    refPos = transform().position();
    eulerRotVelocity = {0, rotSpeed, 0};
    remainRotation = rotationAngle / 2;
    rotIncrement = std::abs(rotSpeed) * Time::fixedDeltaTime;
    timeToSwitchRot = switchRotEvery;
    if (randomDir) direction = Random::value() > 0.5f ? 1 : -1;
    const bool turns = moveType == MoveType::rotBackAndForth || moveType == MoveType::rotContinuous;
    if (turns) direction = rotateCCW ? 1 : -1;
    if (moveType == MoveType::rotBackAndForth) {
        // The first sweep goes from the middle to one end: half the angle.
        remainRotation = rotationAngle / 2;
    } else {
        SetTarget();
    }
    if (delayBeforeStart > 0) Pause(delayBeforeStart);
}

void MovingObject3D::SetTarget() {
    switch (moveType) {
        // Both ends are measured from refPos, so rounding never builds up: refPos.x 10 and
        // amplitude 3 give 13 and 7.
        case MoveType::horizontal: targetPos = refPos + glm::vec3(amplitude * direction, 0, 0); break;
        case MoveType::vertical: targetPos = refPos + glm::vec3(0, amplitude * direction, 0); break;
        case MoveType::rotBackAndForth: remainRotation = rotationAngle; break;
        default: break;
    }
}

void MovingObject3D::Pause(float seconds) {
    movementPaused = true;
    pauseLeft_ = seconds;
}

void MovingObject3D::EndReached() {
    // With a pause, FixedUpdate reverses when the time is up; reversing here as well would cancel
    // out.
    if (pauseTime > 0) {
        Pause(pauseTime);
        return;
    }
    direction = -direction;
    SetTarget();
}

void MovingObject3D::FixedUpdate() {
    if (LevelClock::held()) return;
    const float dt = Time::fixedDeltaTime;
    // This runs before the pause check, so pauses use up switch time, and a switch falling due in
    // one happens on the first step after it.
    timeToSwitchRot -= dt;
    if (movementPaused) {
        pauseLeft_ -= dt;
        if (pauseLeft_ <= 0) {
            movementPaused = false;
            direction = -direction;
            SetTarget();
        }
        return;
    }
    if (moveType == MoveType::horizontal || moveType == MoveType::vertical) {
        const glm::vec3 start = transform().position();
        transform().SetPosition(MoveTowards(start, targetPos, moveSpeed * dt));
        // The end counts once a step began on it, so each end is held for one step.
        const glm::vec3 d = start - targetPos;
        if (glm::dot(d, d) < kArrivedSq) EndReached();
    } else {
        Turn(dt);
    }
    if (switchRotEvery > 0 && timeToSwitchRot <= 0) {
        timeToSwitchRot = switchRotEvery;
        direction = -direction;
    }
}

// Turning props turn on their Y axis: continuously, or sweeping back and forth across
// `rotationAngle` centred on the start.
void MovingObject3D::Turn(float dt) {
    if (moveType == MoveType::rotContinuous) {
        transform().Rotate(eulerRotVelocity * (static_cast<float>(direction) * dt));
        return;
    }
    if (moveType != MoveType::rotBackAndForth || rotIncrement <= 0) return;
    // The last step is cut short so that a sweep never overshoots: with an increment of 1.8, a
    // sweep of 22.5 takes 12 full steps and one of 0.9.
    const float step = std::min(rotIncrement, remainRotation);
    transform().Rotate({0, step * static_cast<float>(direction), 0});
    remainRotation -= step;
    if (remainRotation <= 0) EndReached();
}
