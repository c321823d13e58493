/*
 * Computes the boss's body motion from formulas instead of clips. PoseOf turns the animator's
 * state name and progress into an offset, rotation and scale, and LateUpdate applies them on top
 * of the rest pose captured in Start.
 */
#include "runner/BossMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

BossMotion::Pose BossMotion::PoseOf(const std::string& state, float share, float seconds) {
    Pose p;
    const float f = std::clamp(share, 0.0f, 1.0f);
    // The idle runs under everything: a slow bob on the swell and a sway.
    p.offset.y = 0.12f * std::sin(seconds * 1.7f);
    p.euler.z = 4 * std::sin(seconds * 1.1f);
    float squash = 0.04f * std::sin(seconds * 3.4f);  // < 0 squashes, > 0 stretches
    if (state == "Combat_Shoot" && f < 1) {
        // Rears back for the first third, then lunges forward and settles.
        const float rear = f < 0.33f ? f / 0.33f : std::max(0.0f, 1 - (f - 0.33f) / 0.67f);
        const float lunge = f < 0.33f ? 0 : std::sin(kPi * (f - 0.33f) / 0.67f);
        p.euler.x = -14 * rear + 18 * lunge;
        p.offset.z = 0.25f * lunge;
        squash += -0.12f * rear + 0.1f * lunge;
    } else if (state == "Shake" && f < 1) {
        const float fade = 1 - f;
        p.euler.z += 18 * std::sin(f * 2 * kPi * 5) * fade;
        p.euler.x = 8 * std::sin(f * 2 * kPi * 3.5f) * fade;
        squash += -0.15f * std::abs(std::sin(f * 2 * kPi * 2.5f)) * fade;
    }
    // Width shrinks as height grows to keep the volume: a squash of 0.21 gives 1.21 high and 1 /
    // 1.1 wide. The sum must stay above -1 for the root; the terms here go no lower than -0.19.
    p.scale = {1 / std::sqrt(1 + squash), 1 + squash, 1 / std::sqrt(1 + squash)};
    return p;
}

void BossMotion::Start() {
    if (!body) return;
    basePosition_ = body->transform.localPosition();
    baseScale_ = body->transform.localScale();
    baseEuler_ = body->transform.localEulerAngles();
    started_ = true;
}

void BossMotion::LateUpdate() {
    if (!started_ || !body || Time::deltaTime <= 0) return;
    clock_ += Time::deltaTime;
    const Animator* a = animator.get();
    const Pose p = PoseOf(a ? a->currentStateName() : std::string(), a ? a->normalizedTime() : 0, clock_);
    // Added to the stored rest pose, not the current one, so offsets do not pile up from frame to
    // frame.
    body->transform.SetLocalPosition(basePosition_ + p.offset);
    body->transform.SetLocalEulerAngles(baseEuler_ + p.euler);
    body->transform.SetLocalScale(baseScale_ * p.scale);
}
