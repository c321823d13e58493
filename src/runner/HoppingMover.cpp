/*
 * Polls the distance to the character and, once he is near, runs a single routine of hops. Start
 * leaves a variant that does not move alone; otherwise the poll begins at once or when the level
 * clock is released. CheckDistance then cancels the poll and starts Hopping, which chooses targets
 * with downward rays and leaves the motion itself to the variant's hop methods.
 */
#include "runner/HoppingMover.h"

#include <array>
#include <string_view>

#include "platform/anim/Animation.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "runner/LevelClock.h"
#include "runner/LevelRandom.h"

namespace {
constexpr glm::vec3 kDown(0, -1, 0);
constexpr float kProbeRay = 10, kGroundRay = 3, kSunkY = -10, kSinkSeconds = 1;

bool IsStandable(const RaycastHit& hit) {
    constexpr std::array<std::string_view, 4> tags{"LevelUpWall", "Puck", "CubeArrow", "CubeCorner"};
    const SceneObject* o = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!o) return false;
    for (std::string_view t : tags)
        if (o->CompareTag(t)) return true;
    return false;
}
}  // namespace

void HoppingMover::Awake() {
    // Every layer except the character's, so he is not taken for ground under a probe.
    ignorePlayerLayer = ~(1 << kPlayerLayer);
    player = World::Get().FindWithTag("Player");
}

void HoppingMover::Start() {
    if (!MovesAtAll()) return;
    for (Animation* idle : gameObject()->GetComponentsInChildren<Animation>()) idle->Stop();
    SetUpMoving();
    // The polls count from the level clock's start, so that they fall as they were planned.
    if (LevelClock::held())
        LevelClock::OnRelease.Add([this] { InvokeRepeating("CheckDistance", 0, Style().pollPeriod, [this] { CheckDistance(); }); }, this);
    else
        InvokeRepeating("CheckDistance", 0, Style().pollPeriod, [this] { CheckDistance(); });
}

// The event is static and outlives this object, so the handler that captures it has to go too.
void HoppingMover::OnDestroy() { LevelClock::OnRelease.RemoveOwner(this); }

void HoppingMover::CheckDistance() {
    // A mover the character has already touched is gone (deactivated) and hops no more; its poll
    // goes on running, as polls do on inactive objects.
    if (!gameObject()->activeInHierarchy()) return;
    if (!player) player = World::Get().FindWithTag("Player");  // the level may be built before him
    if (alreadyStartMoving || !player) return;
    if (glm::distance(transform().position(), player->transform.position()) >= distanceFromPlayerToStartMoving)
        return;
    alreadyStartMoving = true;
    CancelInvoke("CheckDistance");
    StartRoutine(Hopping());
}

glm::vec3 HoppingMover::NextDestination() const {
    const Transform& t = transform();
    const glm::vec3 pos = t.position(), up = t.up();
    const std::array<glm::vec3, 3> probes{pos + t.forward() + up, pos + t.right() + up, pos - t.right() + up};
    std::array<glm::vec3, 3> candidates{};
    int count = 0;
    for (const glm::vec3& probe : probes) {
        RaycastHit hit;
        // The ray only decides whether the tile counts. The target is the probe lowered by 1, so
        // an upright mover hops at its own height whatever height the ray hit.
        if (Physics::Raycast(probe, kDown, hit, kProbeRay, ignorePlayerLayer) && IsStandable(hit))
            candidates[count++] = probe + kDown;
    }
    if (count == 0) return pos - t.forward();
    return candidates[LevelRandom::Range(0, count)];
}

Routine HoppingMover::Hopping() {
    for (int i = 0; i < numberOfMove; ++i) {
        const glm::vec3 to = NextDestination();
        const glm::vec3 pos = transform().position();
        // The look target is levelled to the mover's height so that it turns without tilting; a
        // target at its own position would give no direction.
        const glm::vec3 face(to.x, pos.y, to.z);
        if (glm::distance(face, pos) > 1e-4f) transform().LookAt(face);
        RandomHop(to);
        co_await WaitForSeconds(speedBetweenJump);
    }
    const HopStyle style = Style();
    for (int i = 0; i < kForwardHops; ++i) {
        ForwardHop(transform().position() + transform().forward());
        co_await WaitForSeconds(style.forwardWait);
        if (!Physics::Raycast(transform().position(), kDown, kGroundRay, ignorePlayerLayer)) {
            Tween::MoveY(transform(), kSunkY, kSinkSeconds);
            co_return;
        }
    }
}
