/*
 * Turns elapsed time into property values. Each frame, Goto takes a running top-level tween to its
 * new time: it captures the start values once the delay is over, works out loop and fraction, has
 * Apply write the eased value, then fires callbacks. Sequences share that path, but their apply
 * step drives the children through Goto again. Callbacks can kill or create tweens midway, so Kill
 * only marks and parks a core for Compact to recycle later, and code that continues after a
 * callback compares serials first.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Euler.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace {

// Cores are reused, so a live one may already be another tween; the serial tells them apart.
bool Same(const TweenCore* t, uint32_t serial) { return t->live && t->serial == serial; }

// A repeatable value in [-1, 1] for shake point i of a tween.
float Noise(uint32_t seed, uint32_t i, uint32_t axis) {
    uint32_t h = seed * 0x9E3779B1u ^ (i + 1) * 0x85EBCA77u ^ (axis + 1) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
}

// Shakes and punches move through n points that start and end at zero offset.
glm::vec3 ShakePoint(const TweenCore* t, int i, int n, bool punch) {
    if (i <= 0 || i >= n) return glm::vec3(0);
    const glm::vec3 strength(t->to);
    if (punch) {
        // With n = 10, point 1 is at full strength and point 2 at 0.9 of it on the opposite side,
        // scaled by elasticity.
        const float decay = 1.0f - static_cast<float>(i - 1) / static_cast<float>(n);
        return strength * decay * ((i & 1) ? 1.0f : -t->elasticity);
    }
    const float amp = t->fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
    const float spread = std::clamp(t->randomness / 180.0f, 0.0f, 1.0f);
    const float sign = (i & 1) ? 1.0f : -1.0f;
    glm::vec3 dir;
    for (int a = 0; a < 3; ++a)
        dir[a] = sign * (1.0f - spread * 0.5f * (1.0f + Noise(t->seed, static_cast<uint32_t>(i), static_cast<uint32_t>(a))));
    return strength * amp * dir;
}

glm::vec3 ShakeOffset(const TweenCore* t, float e, bool punch) {
    // At least two segments leave one moving point between the fixed ends; a vibrato of 10 over
    // 0.5 seconds gives 5.
    const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(t->vibrato) * t->duration)));
    const float s = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(n);
    // At e = 1 this stays on the last segment with f = 1, which lands on the zero end point.
    const int i = std::min(static_cast<int>(s), n - 1);
    const float f = s - static_cast<float>(i);
    return glm::mix(ShakePoint(t, i, n, punch), ShakePoint(t, i + 1, n, punch), f);
}

glm::quat PowQuat(const glm::quat& q, float k) {
    const float angle = glm::angle(q);
    if (angle < 1e-6f) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(angle * k, glm::axis(q));
}

}  // namespace

TweenRunner& TweenRunner::Get() {
    static TweenRunner r;
    return r;
}

void TweenRunner::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Statics::Register([] { Get().Clear(); });
    World::Get().AddHook(World::Step::Tweens, [] { Get().Update(Time::deltaTime, Time::unscaledDeltaTime); });
}

TweenCore* TweenRunner::Create(TweenCore::Kind kind) {
    Install();
    // Recycles cores killed since the last compaction, but not while an update or callback may
    // still be using one.
    if (depth_ == 0 && !updating_) Compact();
    TweenCore* t;
    if (free_.empty()) {
        all_.push_back(std::make_unique<TweenCore>());
        t = all_.back().get();
    } else {
        t = free_.back();
        free_.pop_back();
    }
    t->serial = nextSerial_++;
    if (nextSerial_ == 0) nextSerial_ = 1;
    t->live = true;
    t->kind = kind;
    t->seed = nextSeed_++;
    // Appended past the count Update took, so a tween made during an update first moves on the
    // next one.
    active_.push_back(t);
    return t;
}

void TweenRunner::Adopt(TweenCore* t) {
    // The tween stays in active_ until the next Compact; meanwhile this flag makes Update pass it
    // over.
    t->inSequence = true;
    dirty_ = true;
}

int TweenRunner::runningCount() const {
    int n = 0;
    for (const TweenCore* t : active_) n += t->live && !t->inSequence ? 1 : 0;
    return n;
}

void TweenRunner::Update(float scaledDelta, float realDelta) {
    updating_ = true;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* t = active_[i];
        if (!t->live || t->inSequence || t->paused) continue;
        Goto(t, t->elapsed + (t->independent ? realDelta : scaledDelta));
    }
    updating_ = false;
    if (depth_ == 0) Compact();
}

void TweenRunner::Fire(const std::function<void()>& fn) {
    if (!fn) return;
    // A count instead of a flag lets callbacks nest; while it is above zero, Create and Update
    // leave dead cores alone, including the one whose function is running.
    ++depth_;
    fn();
    --depth_;
}

// Runs on the first Goto that reaches the end of the delay, so a tween on an object starts from
// what the object holds then, not at creation.
void TweenRunner::Start(TweenCore* t) {
    t->started = true;
    Transform* tr = t->transform;
    const glm::vec3 to3(t->to);
    auto resolve = [t] { t->end = t->relative ? t->from + t->to : t->to; };
    switch (t->kind) {
        case TweenCore::Kind::Move:
        case TweenCore::Kind::Jump:
            t->from = glm::vec4(tr->position(), 0);
            resolve();
            break;
        case TweenCore::Kind::LocalMove:
        case TweenCore::Kind::LocalJump:
            t->from = glm::vec4(tr->localPosition(), 0);
            resolve();
            break;
        case TweenCore::Kind::Rotate:
        case TweenCore::Kind::LocalRotate: {
            const bool world = t->kind == TweenCore::Kind::Rotate;
            t->qFrom = world ? tr->rotation() : tr->localRotation();
            t->from = glm::vec4(world ? tr->eulerAngles() : tr->localEulerAngles(), 0);
            if (t->rotateMode == RotateMode::LocalAxisAdd) {
                t->end = t->from + t->to;
                t->qTo = t->qFrom * EulerToQuat(to3);
            } else {
                resolve();
                t->qTo = EulerToQuat(glm::vec3(t->end));
            }
            break;
        }
        case TweenCore::Kind::Scale:
            t->from = glm::vec4(tr->localScale(), 0);
            resolve();
            break;
        case TweenCore::Kind::PunchPosition:
        case TweenCore::Kind::ShakePosition:
            t->from = t->end = glm::vec4(tr->localPosition(), 0);
            break;
        case TweenCore::Kind::PunchScale:
        case TweenCore::Kind::ShakeScale:
            t->from = t->end = glm::vec4(tr->localScale(), 0);
            break;
        case TweenCore::Kind::FadeGraphic:
            t->from = t->graphic->color.vec();
            t->end = t->from;
            t->end.w = t->relative ? t->from.w + t->to.w : t->to.w;
            break;
        case TweenCore::Kind::FadeGroup:
            t->from = glm::vec4(t->group->alpha, 0, 0, 0);
            resolve();
            break;
        case TweenCore::Kind::ColorGraphic:
            t->from = t->graphic->color.vec();
            resolve();
            break;
        case TweenCore::Kind::Float:
        case TweenCore::Kind::Int:
        case TweenCore::Kind::Vec3:
            resolve();  // from was given at creation
            break;
        case TweenCore::Kind::Sequence:
            return;
    }
    if (t->speedBased) {
        // Until now duration held the speed: a distance of 10 at speed 5 becomes 2 seconds, and a
        // speed of 0 gives a zero duration.
        float distance = glm::length(t->end - t->from);
        if ((t->kind == TweenCore::Kind::Rotate || t->kind == TweenCore::Kind::LocalRotate) &&
            t->rotateMode == RotateMode::Fast)
            distance = glm::degrees(glm::angle(glm::inverse(t->qFrom) * t->qTo));
        t->duration = t->duration > 0 ? distance / t->duration : 0;
    }
}

void TweenRunner::Apply(TweenCore* t, int loop, float fraction) {
    if (t->kind == TweenCore::Kind::Sequence) {
        ApplySequence(t, loop, fraction);
        return;
    }
    // Yoyo runs odd loops backwards: fraction 0.25 of loop 1 is eased as 0.75.
    const float tt = (t->loopType == LoopType::Yoyo && (loop & 1)) ? 1.0f - fraction : fraction;
    const float e = t->curve ? t->curve(tt) : EaseValue(t->ease, tt, t->overshoot, t->period);
    // Incremental shifts by one whole step per finished loop: from 0 to 10, loop 2 at e = 0.5
    // gives 10 * 2.5 = 25.
    const float k = t->loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    const glm::vec4 step = t->end - t->from;
    const glm::vec4 v = t->from + step * (k + e);
    Transform* tr = t->transform;
    // Unmasked axes are read back at each step, so another tween or game code can move them at the
    // same time.
    auto masked = [t](glm::vec3 current, const glm::vec4& value) {
        for (int a = 0; a < 3; ++a)
            if (t->axisMask & (1 << a)) current[a] = value[a];
        return current;
    };
    switch (t->kind) {
        case TweenCore::Kind::Move:
            tr->SetPosition(t->axisMask == 7 ? glm::vec3(v) : masked(tr->position(), v));
            break;
        case TweenCore::Kind::LocalMove:
            tr->SetLocalPosition(t->axisMask == 7 ? glm::vec3(v) : masked(tr->localPosition(), v));
            break;
        case TweenCore::Kind::Rotate:
        case TweenCore::Kind::LocalRotate: {
            glm::quat q;
            if (t->rotateMode == RotateMode::FastBeyond360) {
                q = EulerToQuat(glm::vec3(v));
            } else if (t->rotateMode == RotateMode::LocalAxisAdd) {
                q = t->qFrom * EulerToQuat(glm::vec3(t->to) * (k + e));
            } else {
                q = glm::slerp(t->qFrom, t->qTo, e);
                // Earlier incremental loops are added as k repeats of the from-to turn; with a 90
                // degree turn, loop 2 starts 180 degrees on.
                if (k > 0) q = PowQuat(t->qTo * glm::inverse(t->qFrom), k) * q;
            }
            if (t->kind == TweenCore::Kind::Rotate)
                tr->SetRotation(q);
            else
                tr->SetLocalRotation(q);
            break;
        }
        case TweenCore::Kind::Scale: tr->SetLocalScale(glm::vec3(v)); break;
        case TweenCore::Kind::Jump:
        case TweenCore::Kind::LocalJump: {
            glm::vec3 p(v);
            // With 2 jumps, e = 0.25 gives f = 0.5, the top of the first arc at full jumpPower; e
            // = 0.5 gives f = 0, back on the straight path.
            const float s = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(t->jumps);
            const float f = e >= 1.0f ? 0.0f : s - std::floor(s);
            p.y += t->jumpPower * 4.0f * f * (1.0f - f);
            if (t->kind == TweenCore::Kind::Jump)
                tr->SetPosition(p);
            else
                tr->SetLocalPosition(p);
            break;
        }
        case TweenCore::Kind::PunchPosition:
        case TweenCore::Kind::ShakePosition:
            tr->SetLocalPosition(glm::vec3(t->from) + ShakeOffset(t, e, t->kind == TweenCore::Kind::PunchPosition));
            break;
        case TweenCore::Kind::PunchScale:
        case TweenCore::Kind::ShakeScale:
            tr->SetLocalScale(glm::vec3(t->from) + ShakeOffset(t, e, t->kind == TweenCore::Kind::PunchScale));
            break;
        case TweenCore::Kind::FadeGraphic: t->graphic->color.a = v.w; break;
        case TweenCore::Kind::FadeGroup: t->group->alpha = v.x; break;
        case TweenCore::Kind::ColorGraphic: t->graphic->color = Color::FromVec(v); break;
        case TweenCore::Kind::Float:
            if (t->setFloat) t->setFloat(v.x);
            break;
        case TweenCore::Kind::Int:
            if (t->setInt) t->setInt(static_cast<int>(std::lround(v.x)));
            break;
        case TweenCore::Kind::Vec3:
            if (t->setVec3) t->setVec3(glm::vec3(v));
            break;
        case TweenCore::Kind::Sequence: break;
    }
}

void TweenRunner::Goto(TweenCore* t, double elapsed, bool silent) {
    if (!t->live) return;
    // A destroyed target ends the tween without onKill, before Start or Apply can use its raw
    // pointers.
    if (t->targetDead()) {
        Kill(t, false);
        return;
    }
    const uint32_t serial = t->serial;
    const double full = t->fullDuration();
    elapsed = std::clamp(elapsed, 0.0, full);
    const double prev = t->elapsed;
    t->elapsed = elapsed;
    // A sequence can rewind a finished child; clearing this lets its completion fire again on the
    // next pass.
    if (elapsed < full) t->finished = false;
    if (elapsed < t->delay) {
        // A sequence rewinding a child to before its delay puts its start values back.
        if (t->started && elapsed < prev) Apply(t, 0, 0);
        return;
    }
    if (!t->started) Start(t);
    if (!t->startFired) {
        // Set before the call so a nested Goto cannot fire it twice; a silent first visit uses it
        // up as well.
        t->startFired = true;
        if (!silent) Fire(t->onStart);
        if (!Same(t, serial)) return;
    }
    auto loopAt = [t](double e, float& fraction) {
        const double local = e - t->delay;
        if (t->duration <= 0) {
            fraction = 1;
            return std::max(0, t->loops - 1);
        }
        // Delay 1, duration 2 and elapsed 6 give local 5: loop 2, fraction 0.5.
        int loop = static_cast<int>(std::floor(local / t->duration));
        fraction = static_cast<float>((local - loop * static_cast<double>(t->duration)) / t->duration);
        // The exact end would read as the start of one loop too many, so it is held at fraction 1
        // of the last: 3 loops end on loop 2.
        if (t->loops >= 0 && loop >= t->loops) {
            loop = t->loops - 1;
            fraction = 1;
        }
        return loop;
    };
    float fraction = 0, prevFraction = 0;
    const int loop = loopAt(elapsed, fraction);
    const int prevLoop = prev < t->delay ? 0 : loopAt(prev, prevFraction);
    Apply(t, loop, fraction);
    if (!Same(t, serial)) return;
    if (!silent) {
        Fire(t->onUpdate);
        // One long step can cross several loops: going from loop 0 to loop 2 fires this twice, and
        // going backwards fires none.
        for (int l = prevLoop; l < loop && Same(t, serial); ++l) Fire(t->onStepComplete);
        if (!Same(t, serial)) return;
    }
    if (elapsed >= full && !t->finished) {
        t->finished = true;
        if (!silent) {
            // The loop above does not count the last loop, so its step callback comes here, ahead
            // of onComplete.
            Fire(t->onStepComplete);
            if (!Same(t, serial)) return;
            Fire(t->onComplete);
            if (!Same(t, serial)) return;
        }
        if (!t->inSequence) Kill(t);
    }
}

void TweenRunner::ApplySequence(TweenCore* s, int loop, float fraction) {
    const double dur = s->duration;
    const bool yoyo = s->loopType == LoopType::Yoyo;
    auto reversed = [yoyo](int l) { return yoyo && (l & 1); };
    if (s->seqLoop >= 0 && loop != s->seqLoop) {
        // Finish the loop we were in; a restart then rewinds the children without callbacks.
        GotoSequence(s, reversed(s->seqLoop) ? 0 : dur, false);
        if (!yoyo) {
            GotoSequence(s, 0, true);
            // Below zero, so callbacks placed at 0 count as crossed again in the new loop.
            s->seqPosition = -1;
        }
    }
    s->seqLoop = loop;
    double p = fraction * dur;
    if (reversed(loop)) p = dur - p;
    GotoSequence(s, p, false);
}

void TweenRunner::GotoSequence(TweenCore* s, double p, bool silent) {
    const uint32_t serial = s->serial;
    const double prev = s->seqPosition;
    const bool forward = p >= prev;
    const size_t n = s->items.size();
    for (size_t j = 0; j < n && Same(s, serial); ++j) {
        // Going backwards visits items last to first, so where children write the same property
        // the earlier one has the final word.
        TweenCore::Item& item = s->items[forward ? j : n - 1 - j];
        const double at = item.at;
        if (!item.tween) {
            // The interval excludes the old position and includes the new: moving from 1 to 2
            // fires a callback at 2 but not one at 1, so the next step does not repeat it.
            const bool crossed = forward ? (prev < at && at <= p) : (p <= at && at < prev);
            if (crossed && !silent) {
                std::function<void()> fn = item.callback;  // the callback may kill the sequence
                Fire(fn);
            }
            continue;
        }
        TweenCore* child = item.tween;
        if (!Same(child, item.serial)) continue;
        const double ce = std::clamp(p - at, 0.0, child->fullDuration());
        // The second test starts a child whose time is still 0, such as one placed at 0 or one of
        // zero duration.
        if (ce != child->elapsed || (!child->started && p >= at && ce >= child->delay)) Goto(child, ce, silent);
    }
    if (Same(s, serial)) s->seqPosition = p;
}

void TweenRunner::Complete(TweenCore* t) {
    if (!t->live || t->loops < 0) return;
    Goto(t, t->fullDuration());
}

void TweenRunner::Kill(TweenCore* t, bool fireKill) {
    if (!t->live) return;
    // Cleared first, so a Kill made again from onKill finds it dead and returns.
    t->live = false;
    dirty_ = true;
    for (TweenCore::Item& item : t->items)
        if (item.tween && Same(item.tween, item.serial)) Kill(item.tween, false);
    // Parked instead of freed at once: callers up the stack and onKill below still read this core.
    graveyard_.push_back(t);
    if (fireKill) Fire(t->onKill);
}

void TweenRunner::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(active_, [](const TweenCore* t) { return !t->live || t->inSequence; });
    // Resetting a core also drops its callbacks with what they captured; its address is kept for
    // reuse.
    for (TweenCore* t : graveyard_) {
        *t = TweenCore{};
        free_.push_back(t);
    }
    graveyard_.clear();
}

void TweenRunner::Clear() {
    // Walks all_ because adopted children may be gone from active_; no callbacks fire.
    for (auto& t : all_)
        if (t->live) {
            t->live = false;
            graveyard_.push_back(t.get());
        }
    dirty_ = true;
    depth_ = 0;
    updating_ = false;
    Compact();
    active_.clear();
}
