#pragma once
// The settings every tween and sequence takes, chained: .SetEase(...).SetDelay(...).OnComplete(...).
// A handle goes stale once its tween ends; calls on a stale handle do nothing.
#include <string>
#include <utility>

#include "platform/tween/TweenRunner.h"

template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenCore* core) : core_(core), serial_(core ? core->serial : 0) {}

    Self& SetEase(Ease e, float overshoot = 1.70158f, float period = 0) {
        if (auto* c = get()) {
            c->ease = e;
            c->overshoot = overshoot;
            c->period = period;
            c->curve = nullptr;
        }
        return self();
    }
    Self& SetEase(EaseCurve curve) {
        if (auto* c = get()) c->curve = std::move(curve);
        return self();
    }
    Self& SetDelay(float seconds) {
        if (auto* c = get()) c->delay = std::max(0.0f, seconds);
        return self();
    }
    // loops: -1 repeats for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto* c = get()) {
            c->loops = loops < 0 ? -1 : std::max(1, loops);
            c->loopType = type;
        }
        return self();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool on = true) {
        if (auto* c = get()) c->relative = on;
        return self();
    }
    // The duration given is a speed in units (degrees) per second.
    Self& SetSpeedBased(bool on = true) {
        if (auto* c = get()) c->speedBased = on;
        return self();
    }
    // Real time instead of scaled time.
    Self& SetUpdate(bool independentUpdate) {
        if (auto* c = get()) c->independent = independentUpdate;
        return self();
    }
    Self& SetId(std::string id) {
        if (auto* c = get()) c->id = std::move(id);
        return self();
    }
    // The object the tween belongs to: kill/complete by target find it, and its destruction ends
    // the tween silently. Tweens made on a transform or widget have theirs already.
    Self& SetTarget(Object* target) {
        if (auto* c = get()) {
            c->key = target;
            c->owner.Reset(target);
            c->hasOwner = target != nullptr;
        }
        return self();
    }
    Self& OnStart(std::function<void()> fn) { return Set(&TweenCore::onStart, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return Set(&TweenCore::onUpdate, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) { return Set(&TweenCore::onStepComplete, std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) { return Set(&TweenCore::onComplete, std::move(fn)); }
    Self& OnKill(std::function<void()> fn) { return Set(&TweenCore::onKill, std::move(fn)); }

    void Pause() {
        if (auto* c = get()) c->paused = true;
    }
    void Play() {
        if (auto* c = get()) c->paused = false;
    }
    // Ends the tween where it is (completing it first when asked).
    void Kill(bool complete = false) {
        if (auto* c = get()) {
            if (complete) TweenRunner::Get().Complete(c);
            if (get()) TweenRunner::Get().Kill(c);
        }
    }
    // Jumps to the end, firing the completion callbacks; endless tweens are left alone.
    void Complete() {
        if (auto* c = get()) TweenRunner::Get().Complete(c);
    }
    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const {
        const TweenCore* c = get();
        return c && !c->paused;
    }
    float Duration() const { return get() ? get()->duration : 0; }
    float Elapsed() const { return get() ? static_cast<float>(get()->elapsed) : 0; }

    TweenCore* get() const { return core_ && core_->live && core_->serial == serial_ ? core_ : nullptr; }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    Self& Set(std::function<void()> TweenCore::*field, std::function<void()> fn) {
        if (auto* c = get()) c->*field = std::move(fn);
        return self();
    }
    TweenCore* core_ = nullptr;
    uint32_t serial_ = 0;
};
