/*
 * Animates the looks by arithmetic, from what the animator reports. Start stores each look's local
 * transform as its base; every LateUpdate gathers the cues, asks PoseOf for a pose and applies it
 * to that base. Since the last frame's result is never the starting point, the motion cannot
 * drift. `bases_` matches `looks` by index, so a change to `looks` after Start needs the bases
 * taken again.
 */
#include "zoo/AnimalMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

// Depends on its arguments alone. One cue wins, in the order jump, cheer, walk, eat, and breathing
// is what remains.
AnimalMotion::Pose AnimalMotion::PoseOf(const Cues& cues, float seconds) {
    Pose p;
    float squash = 0;  // < 0 squashes, > 0 stretches
    // At a share of 1 the jump is over even if the state keeps its name, and the other cues take
    // effect again.
    const bool jumping = cues.state == "JumpOnce" && cues.share < 1;
    if (jumping) {
        const float f = std::clamp(cues.share, 0.0f, 1.0f);
        p.offset.y = 0.8f * std::sin(kPi * f);
        // The first 15% is a crouch, deepest at -0.2 when f is 0.075; after it the body stretches,
        // by 0.12 at the top of the jump.
        squash = f < 0.15f ? -0.2f * std::sin(kPi * f / 0.15f) : 0.12f * std::sin(kPi * f);
    } else if (cues.cheering) {
        // Short hops, one every 0.7 s, turning a little each time.
        const float f = std::fmod(seconds, 0.7f) / 0.7f;
        p.offset.y = 0.35f * std::sin(kPi * f);
        p.euler.y = 15 * std::sin(seconds * 4.5f);
        squash = 0.1f * std::sin(kPi * f);
    } else if (cues.walking) {
        p.euler.z = 7 * std::sin(seconds * 9);
        p.offset.y = 0.04f * std::abs(std::sin(seconds * 9));
    } else if (cues.eating) {
        p.euler.x = 18 + 4 * std::sin(seconds * 8);  // nose to the grass, chewing
    } else {
        squash = 0.025f * std::sin(seconds * 2 * kPi / 2.2f);  // breathing
    }
    // Width shrinks as height grows, which keeps the volume: a squash of -0.2 gives height 0.8 and
    // width about 1.118, and 0.8 * 1.118 * 1.118 is about 1.
    p.scale = {1 / std::sqrt(1 + squash), 1 + squash, 1 / std::sqrt(1 + squash)};
    return p;
}

void AnimalMotion::Start() {
    bases_.clear();
    for (const auto& look : looks) {
        Base b;
        if (look) {
            b.position = look->transform.localPosition();
            b.euler = look->transform.localEulerAngles();
            b.scale = look->transform.localScale();
        }
        // An empty look still gets a default base, or the later indices would no longer match.
        bases_.push_back(b);
    }
    // Copies side by side do not breathe in step.
    const glm::vec3 at = transform().position();
    // At x = 2, z = 1 the sum is 5.7 and the clock starts at 0.7 s. The same place gives the same
    // start each time.
    clock_ = std::fmod(std::abs(at.x * 1.7f + at.z * 2.3f), 5.0f);
    started_ = true;
}

void AnimalMotion::LateUpdate() {
    if (!started_ || Time::deltaTime <= 0) return;
    clock_ += Time::deltaTime;
    Cues cues;
    // Without an animator the cues keep their defaults, which means breathing.
    if (const Animator* a = animator.get()) {
        cues.state = a->currentStateName();
        cues.share = a->normalizedTime();
        cues.walking = a->IsTriggerSet("WalkOnce");
        cues.eating = a->IsTriggerSet("EatOnce");
        cues.cheering = a->GetInteger("animation") == kCheer;
    }
    const Pose p = PoseOf(cues, clock_);
    for (size_t i = 0; i < looks.size() && i < bases_.size(); ++i) {
        SceneObject* look = looks[i].get();
        if (!look || !look->activeSelf()) continue;
        const Base& b = bases_[i];
        // The looks pivot at their feet, so a squash keeps them on the ground.
        look->transform.SetLocalPosition(b.position + p.offset);
        look->transform.SetLocalEulerAngles(b.euler + p.euler);
        look->transform.SetLocalScale(b.scale * p.scale);
    }
}
