#pragma once
// The state of one tween or sequence, owned by the TweenRunner. Game code holds a Tween or
// Sequence handle instead.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

class Transform;
class Graphic;
class CanvasGroup;

enum class LoopType { Restart, Yoyo, Incremental };
// Fast: the shortest way to the end rotation. FastBeyond360: Euler angles blended as numbers, so
// +360 turns once. LocalAxisAdd: the Euler change is added about the object's own axes.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

struct TweenCore {
    enum class Kind : uint8_t {
        Move, LocalMove, Rotate, LocalRotate, Scale, Jump, LocalJump,
        PunchPosition, PunchScale, ShakePosition, ShakeScale,
        FadeGraphic, FadeGroup, ColorGraphic, Float, Int, Vec3, Sequence,
    };

    // Identity: a handle matches while serial is unchanged.
    uint32_t serial = 0;
    bool live = false;
    bool inSequence = false;

    Kind kind = Kind::Move;
    RotateMode rotateMode = RotateMode::Fast;
    uint8_t axisMask = 7;  // Move / LocalMove: the axes written (x = 1, y = 2, z = 4)
    bool relative = false, speedBased = false, independent = false, paused = false;
    bool started = false;  // start values captured
    bool startFired = false;
    bool finished = false;

    // Target: the identity kill/complete look for, and the object whose death ends the tween.
    const void* key = nullptr;
    Ref<Object> owner;
    bool hasOwner = false;
    Transform* transform = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;

    // Values: `to` as given, from/end resolved at start.
    glm::vec4 to{0}, from{0}, end{0};
    glm::quat qFrom{1, 0, 0, 0}, qTo{1, 0, 0, 0};
    float jumpPower = 0;
    int jumps = 1;
    int vibrato = 10;
    float randomness = 90, elasticity = 1;
    bool fadeOut = true;
    uint32_t seed = 0;

    // Timing: elapsed counts from creation, the delay included.
    float duration = 0, delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = 1.70158f, period = 0;
    EaseCurve curve;

    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<void(float)> setFloat;
    std::function<void(int)> setInt;
    std::function<void(glm::vec3)> setVec3;

    // Sequences: children at their start times, and callbacks at theirs.
    struct Item {
        TweenCore* tween;  // nullptr for a callback
        uint32_t serial;
        float at;
        std::function<void()> callback;
    };
    std::vector<Item> items;
    float seqDuration = 0;
    float lastInsert = 0;  // start of the last appended item, for Join
    double seqPosition = -1;  // position inside the current loop at the last update
    int seqLoop = -1;

    double fullDuration() const { return loops < 0 ? 1e300 : delay + static_cast<double>(duration) * loops; }
    bool targetDead() const { return hasOwner && !owner; }
};
