#pragma once
// Tweens: a value driven from where it is to an end value over a duration, advanced at the frame's
// tween step. Each factory starts one and returns its handle:
//
//   Tween::Move(transform(), target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(fn);
//
// Start values are read when the tween starts (after its delay). A tween made before the frame's
// tween step first advances in that step. The default ease is OutQuad. A tween made on a transform
// or a widget ends silently (no callbacks) once its object is destroyed.
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/tween/TweenHandle.h"

class SceneObject;
class Transform;
class Graphic;
class CanvasGroup;

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;

    static Tween Move(Transform& t, const glm::vec3& to, float duration);
    static Tween MoveX(Transform& t, float x, float duration);
    static Tween MoveY(Transform& t, float y, float duration);
    static Tween MoveZ(Transform& t, float z, float duration);
    static Tween LocalMove(Transform& t, const glm::vec3& to, float duration);
    static Tween LocalMoveX(Transform& t, float x, float duration);
    static Tween LocalMoveY(Transform& t, float y, float duration);
    static Tween LocalMoveZ(Transform& t, float z, float duration);
    // Euler angles in degrees.
    static Tween Rotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Scale(Transform& t, const glm::vec3& to, float duration);
    static Tween Scale(Transform& t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }
    // Moves to `to` while hopping `jumps` times, each `power` high.
    static Tween Jump(Transform& t, const glm::vec3& to, float power, int jumps, float duration);
    static Tween LocalJump(Transform& t, const glm::vec3& to, float power, int jumps, float duration);
    // Punches swing out by `punch` and back, `vibrato` times a second, each swing back `elasticity`
    // as far; shakes jump about by `strength`, fading out when asked. Both end where they began.
    static Tween PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween ShakePosition(Transform& t, float duration, const glm::vec3& strength = glm::vec3(1),
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, const glm::vec3& strength = glm::vec3(1),
                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // The alpha of an image's or text's colour, or of a canvas group.
    static Tween Fade(Graphic* g, float alpha, float duration);
    static Tween Fade(CanvasGroup* g, float alpha, float duration);
    static Tween ColorTo(Graphic* g, const Color& to, float duration);
    // Values through a setter (give it a target with SetTarget to tie it to an object).
    static Tween Float(float from, float to, float duration, std::function<void(float)> set);
    static Tween Int(int from, int to, float duration, std::function<void(int)> set);
    static Tween Vec3(const glm::vec3& from, const glm::vec3& to, float duration, std::function<void(glm::vec3)> set);

    // By target: a Transform, a widget, or what SetTarget was given. Return how many were affected.
    static int Kill(const void* target, bool complete = false);
    static int Kill(const Transform& t, bool complete = false) { return Kill(static_cast<const void*>(&t), complete); }
    static int Complete(const void* target);
    static int Complete(const Transform& t) { return Complete(static_cast<const void*>(&t)); }
    // An object's tweens: those on its transform and those given it as target.
    static int Kill(const SceneObject* obj, bool complete = false);
    static int Complete(const SceneObject* obj);
    static int KillById(std::string_view id, bool complete = false);
    static int CompleteById(std::string_view id);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static bool IsTweening(const Transform& t) { return IsTweening(static_cast<const void*>(&t)); }
    static int runningCount();
    // Room for this many tweens and sequences before the first frame; growing past it is allowed.
    static void SetCapacity(int tweens, int sequences);

    using TweenHandle::Complete;
    using TweenHandle::Kill;
};
