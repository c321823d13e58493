/*
 * Builds tweens and finds running ones again. Each factory has TweenRunner create a core, fills in
 * its target, end value and settings, and returns a handle to it. The meaning of the core's "to"
 * field depends on the kind: an end value, a punch or a shake strength. The static Kill and
 * Complete calls go through ForMatching, which picks cores by key or id and leaves the actual work
 * to the runner.
 */
#include "platform/tween/Tween.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace {

using Kind = TweenCore::Kind;

// The key is the address that Kill, Complete and IsTweening compare. The owner is the object whose
// life the tween is tied to, and hasOwner tells a tween made with one from a tween made without. A
// negative duration becomes 0.
TweenCore* Make(Kind kind, const void* key, Object* owner, float duration) {
    TweenCore* c = TweenRunner::Get().Create(kind);
    c->key = key;
    c->owner.Reset(owner);
    c->hasOwner = owner != nullptr;
    c->duration = std::max(0.0f, duration);
    return c;
}

// The key is the transform but the owner is its game object, which is why the SceneObject
// overloads below have to look for two addresses.
TweenCore* OnTransform(Kind kind, Transform& t, const glm::vec3& to, float duration) {
    TweenCore* c = Make(kind, &t, t.gameObject(), duration);
    c->transform = &t;
    c->to = glm::vec4(to, 0);
    return c;
}

// The two unused components stay 0 and are placeholders; the mask names the one that counts, with
// bit 0 for x, 1 for y and 2 for z. MoveY to 5 stores (0, 5, 0) with mask 2.
Tween Axis(Kind kind, Transform& t, int axis, float value, float duration) {
    glm::vec3 to(0);
    to[axis] = value;
    TweenCore* c = OnTransform(kind, t, to, duration);
    c->axisMask = static_cast<uint8_t>(1 << axis);
    return Tween(c);
}

// Runs fn on every running tween with the target, over a snapshot (callbacks may start or kill tweens).
template <class Pred>
int ForMatching(Pred pred, bool complete, bool kill) {
    // A pointer alone does not identify a tween, since its core may serve another one by the time
    // the loop gets there. The serial noted here tells them apart.
    std::vector<std::pair<TweenCore*, uint32_t>> hits;
    TweenRunner::Get().ForEachRunning([&](TweenCore* c) {
        if (!pred(c)) return false;
        hits.emplace_back(c, c->serial);
        return true;
    });
    for (auto [c, serial] : hits) {
        if (!c->live || c->serial != serial) continue;
        if (complete) TweenRunner::Get().Complete(c);
        // Checked again because Complete may run callbacks that end this tween or put its core to
        // new use; killing blindly could hit a stranger.
        if (kill && c->live && c->serial == serial) TweenRunner::Get().Kill(c);
    }
    // Counts the tweens that matched, including those that an earlier callback ended before their
    // turn.
    return static_cast<int>(hits.size());
}

}  // namespace

Tween Tween::Move(Transform& t, const glm::vec3& to, float d) { return Tween(OnTransform(Kind::Move, t, to, d)); }
Tween Tween::MoveX(Transform& t, float x, float d) { return Axis(Kind::Move, t, 0, x, d); }
Tween Tween::MoveY(Transform& t, float y, float d) { return Axis(Kind::Move, t, 1, y, d); }
Tween Tween::MoveZ(Transform& t, float z, float d) { return Axis(Kind::Move, t, 2, z, d); }
Tween Tween::LocalMove(Transform& t, const glm::vec3& to, float d) {
    return Tween(OnTransform(Kind::LocalMove, t, to, d));
}
Tween Tween::LocalMoveX(Transform& t, float x, float d) { return Axis(Kind::LocalMove, t, 0, x, d); }
Tween Tween::LocalMoveY(Transform& t, float y, float d) { return Axis(Kind::LocalMove, t, 1, y, d); }
Tween Tween::LocalMoveZ(Transform& t, float z, float d) { return Axis(Kind::LocalMove, t, 2, z, d); }

Tween Tween::Rotate(Transform& t, const glm::vec3& euler, float d, RotateMode mode) {
    TweenCore* c = OnTransform(Kind::Rotate, t, euler, d);
    c->rotateMode = mode;
    return Tween(c);
}
Tween Tween::LocalRotate(Transform& t, const glm::vec3& euler, float d, RotateMode mode) {
    TweenCore* c = OnTransform(Kind::LocalRotate, t, euler, d);
    c->rotateMode = mode;
    return Tween(c);
}
Tween Tween::Scale(Transform& t, const glm::vec3& to, float d) { return Tween(OnTransform(Kind::Scale, t, to, d)); }

Tween Tween::Jump(Transform& t, const glm::vec3& to, float power, int jumps, float d) {
    TweenCore* c = OnTransform(Kind::Jump, t, to, d);
    c->jumpPower = power;
    // Zero or negative counts are taken as one hop.
    c->jumps = std::max(1, jumps);
    return Tween(c);
}
Tween Tween::LocalJump(Transform& t, const glm::vec3& to, float power, int jumps, float d) {
    TweenCore* c = OnTransform(Kind::LocalJump, t, to, d);
    c->jumpPower = power;
    c->jumps = std::max(1, jumps);
    return Tween(c);
}

// Here "to" carries the swing's offset, not a place to arrive at.
Tween Tween::PunchPosition(Transform& t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
    TweenCore* c = OnTransform(Kind::PunchPosition, t, punch, d);
    c->vibrato = vibrato;
    c->elasticity = elasticity;
    return Tween(c);
}
Tween Tween::PunchScale(Transform& t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
    TweenCore* c = OnTransform(Kind::PunchScale, t, punch, d);
    c->vibrato = vibrato;
    c->elasticity = elasticity;
    return Tween(c);
}
// As with punches, "to" carries no destination: it holds the strength for each axis.
Tween Tween::ShakePosition(Transform& t, float d, const glm::vec3& strength, int vibrato, float randomness,
                           bool fadeOut) {
    TweenCore* c = OnTransform(Kind::ShakePosition, t, strength, d);
    c->vibrato = vibrato;
    c->randomness = randomness;
    c->fadeOut = fadeOut;
    return Tween(c);
}
Tween Tween::ShakeScale(Transform& t, float d, const glm::vec3& strength, int vibrato, float randomness,
                        bool fadeOut) {
    TweenCore* c = OnTransform(Kind::ShakeScale, t, strength, d);
    c->vibrato = vibrato;
    c->randomness = randomness;
    c->fadeOut = fadeOut;
    return Tween(c);
}

Tween Tween::Fade(Graphic* g, float alpha, float d) {
    TweenCore* c = Make(Kind::FadeGraphic, g, g, d);
    c->graphic = g;
    // Alpha sits in w, the fourth component, while the canvas group version below keeps its single
    // value in x.
    c->to = glm::vec4(0, 0, 0, alpha);
    return Tween(c);
}
Tween Tween::Fade(CanvasGroup* g, float alpha, float d) {
    TweenCore* c = Make(Kind::FadeGroup, g, g, d);
    c->group = g;
    c->to = glm::vec4(alpha, 0, 0, 0);
    return Tween(c);
}
Tween Tween::ColorTo(Graphic* g, const Color& to, float d) {
    TweenCore* c = Make(Kind::ColorGraphic, g, g, d);
    c->graphic = g;
    c->to = to.vec();
    return Tween(c);
}

// Without key or owner, no target call finds this tween until it is given a target, and no
// object's end stops it. The start value is supplied here instead of being read from a target.
Tween Tween::Float(float from, float to, float d, std::function<void(float)> set) {
    TweenCore* c = Make(Kind::Float, nullptr, nullptr, d);
    c->from = glm::vec4(from, 0, 0, 0);
    c->to = glm::vec4(to, 0, 0, 0);
    c->setFloat = std::move(set);
    return Tween(c);
}
// Both ends are held as floats, which represent whole numbers exactly up to 16,777,216.
Tween Tween::Int(int from, int to, float d, std::function<void(int)> set) {
    TweenCore* c = Make(Kind::Int, nullptr, nullptr, d);
    c->from = glm::vec4(static_cast<float>(from), 0, 0, 0);
    c->to = glm::vec4(static_cast<float>(to), 0, 0, 0);
    c->setInt = std::move(set);
    return Tween(c);
}
Tween Tween::Vec3(const glm::vec3& from, const glm::vec3& to, float d, std::function<void(glm::vec3)> set) {
    TweenCore* c = Make(Kind::Vec3, nullptr, nullptr, d);
    c->from = glm::vec4(from, 0);
    c->to = glm::vec4(to, 0);
    c->setVec3 = std::move(set);
    return Tween(c);
}

int Tween::Kill(const void* target, bool complete) {
    // Value tweens made without a target have a null key, so a null target would otherwise match
    // all of them.
    if (!target) return 0;
    return ForMatching([target](const TweenCore* c) { return c->key == target; }, complete, true);
}
int Tween::Complete(const void* target) {
    if (!target) return 0;
    // Endless tweens (negative loops) are passed over, having no last loop to finish. Kill with
    // complete set makes no such exception.
    return ForMatching([target](const TweenCore* c) { return c->key == target && c->loops >= 0; }, true, false);
}
int Tween::Kill(const SceneObject* obj, bool complete) {
    if (!obj) return 0;
    const void* tr = &obj->transform;
    return ForMatching([obj, tr](const TweenCore* c) { return c->key == obj || c->key == tr; }, complete, true);
}
int Tween::Complete(const SceneObject* obj) {
    if (!obj) return 0;
    const void* tr = &obj->transform;
    return ForMatching([obj, tr](const TweenCore* c) { return (c->key == obj || c->key == tr) && c->loops >= 0; },
                       true, false);
}
// The view is compared only while matches are gathered, before any callback runs, so its text need
// not outlast that.
int Tween::KillById(std::string_view id, bool complete) {
    return ForMatching([id](const TweenCore* c) { return c->id == id; }, complete, true);
}
int Tween::CompleteById(std::string_view id) {
    return ForMatching([id](const TweenCore* c) { return c->id == id && c->loops >= 0; }, true, false);
}
// Tweens started by callbacks during the call are not in the gathered list and survive it.
int Tween::KillAll(bool complete) {
    return ForMatching([](const TweenCore*) { return true; }, complete, true);
}
bool Tween::IsTweening(const void* target) {
    // ForEachRunning counts the calls that return true, so a single match is enough.
    return target && TweenRunner::Get().ForEachRunning([target](const TweenCore* c) { return c->key == target; }) > 0;
}
int Tween::runningCount() { return TweenRunner::Get().runningCount(); }
// Tweens and sequences come from the same runner, so one sum covers both. The clamp precedes the
// cast because a negative sum would turn into a huge size.
void Tween::SetCapacity(int tweens, int sequences) { TweenRunner::Get().Reserve(static_cast<size_t>(std::max(0, tweens + sequences))); }
