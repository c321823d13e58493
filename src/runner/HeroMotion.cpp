#include "runner/HeroMotion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRunSpeed = 1.0f;      // units a second above which the character counts as running
constexpr float kLandSeconds = 0.25f;  // the squash after a stop

// A damped bounce: a squash, a smaller stretch, settling at 0 by share 1.
float Bounce(float f) { return std::sin(2 * kPi * f) * (1 - f) * (1 - f); }

}  // namespace

HeroMotion::Pose HeroMotion::PoseOf(const std::string& state, float share, float seconds, float speed, float landing) {
    Pose p;
    const float f = std::clamp(share, 0.0f, 1.0f);
    float squash = 0;  // < 0 squashes, > 0 stretches
    const bool playing = share < 1;  // a one-shot clip at its end hands back to idle or run
    const bool salto = (state == "Salto" || state == "SaltoOnly") && playing;
    const bool running = speed > kRunSpeed && !salto;
    if (running) {
        p.euler.x = 12;  // leaning into the slide
        p.offset.y = 0.05f * std::abs(std::sin(seconds * 14));
    }
    if (state == "StackReaction" && playing) {
        squash = -0.28f * Bounce(f);
        p.offset.y += 0.12f * std::sin(kPi * f);
    } else if (salto) {
        const float turn = f * f * (3 - 2 * f);
        p.euler.x = -360 * turn;
        p.offset.y = 0.9f * std::sin(kPi * f);
        squash = 0.12f * std::sin(kPi * f);
    } else if (state == "Surfing") {
        p.euler.z = 12 * std::sin(seconds * 3);
        p.euler.x = -8;
        squash = -0.08f;
    } else if (state == "Dance") {
        p.offset.y = 0.15f * std::abs(std::sin(seconds * 5));
        p.euler.y = 25 * std::sin(seconds * 2.5f);
        p.euler.z = 9 * std::sin(seconds * 5);
        squash = 0.06f * std::sin(seconds * 10);
    } else if (running) {
        squash = 0.05f;
    } else {
        squash = 0.03f * std::sin(seconds * 2 * kPi / 1.6f);  // breathing
    }
    if (landing < 1) squash -= 0.25f * Bounce(landing);
    p.scale = {1 / std::sqrt(1 + squash), 1 + squash, 1 / std::sqrt(1 + squash)};
    return p;
}

void HeroMotion::Start() {
    if (!body) return;
    basePosition_ = body->transform.localPosition();
    baseScale_ = body->transform.localScale();
    baseEuler_ = body->transform.localEulerAngles();
    lastWorld_ = transform().position();
    started_ = true;
}

void HeroMotion::LateUpdate() {
    if (!started_ || !body || Time::deltaTime <= 0) return;
    clock_ += Time::deltaTime;
    const glm::vec3 here = transform().position();
    const glm::vec3 moved = here - lastWorld_;
    lastWorld_ = here;
    const float speed = std::sqrt(moved.x * moved.x + moved.z * moved.z) / Time::deltaTime;
    if (speed_ > kRunSpeed && speed <= kRunSpeed) landing_ = 0;  // it just stopped
    speed_ = speed;
    landing_ = std::min(1.0f, landing_ + Time::deltaTime / kLandSeconds);
    const Animator* a = animator.get();
    const std::string none;
    const Pose p = PoseOf(a ? a->currentStateName() : none, a ? a->normalizedTime() : 0, clock_, speed_, landing_);
    const glm::vec3 scale = baseScale_ * p.scale;
    // Keep the feet down: a body squashed to k of its height sinks by (1 - k) of its half height.
    const float feet = halfHeight * baseScale_.y * (1 - p.scale.y);
    body->transform.SetLocalPosition(basePosition_ + p.offset - glm::vec3(0, feet, 0));
    body->transform.SetLocalEulerAngles(baseEuler_ + p.euler);
    body->transform.SetLocalScale(scale);
}
