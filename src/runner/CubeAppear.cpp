/*
 * Turns a cell into a temporary wall after the player leaves its trigger. Start lowers the moving
 * part and hides the cell from raycasts; OnTriggerExit starts Appear, which raises the part, gives
 * the cell the wall layer and tag, waits, and then puts all of it back.
 */
#include "runner/CubeAppear.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Vec.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr int kWallLayer = 9;
}

void CubeAppear::Start() {
    audioSource = GetComponent<AudioSource>();
    if (movingPart) {
        // The lowered rest position, from which Appear measures its heights. A part placed at y 1
        // rests at 0.5, jumps to 1.6 and settles at 1.4.
        refposition = movingPart->transform.position() - glm::vec3(0, 0.5f, 0);
        movingPart->transform.SetPosition(refposition);
    }
    gameObject()->layer = Physics::IgnoreRaycastLayer;
    gameObject()->tag = "Untagged";
    active = false;
}

void CubeAppear::OnTriggerExit(Collider* other) {
    if (!other->gameObject()->CompareTag("Player") || active) return;
    StartRoutine(Appear());
    Log::Info(Time::time, " - CUBE APPEAR trigger was exited by Player");
}

Routine CubeAppear::Appear() {
    // Set before the first wait, so another exit during the 0.1 s delay can't start a second
    // routine.
    active = true;
    co_await WaitForSeconds(0.1);
    // Overshoots by 0.2 until the end of the frame, which gives the rise a small pop.
    if (movingPart) movingPart->transform.SetPosition(refposition + glm::vec3(0, 1.1f, 0));
    gameObject()->layer = kWallLayer;
    gameObject()->tag = "Wall";
    co_await WaitForEndOfFrame();
    if (movingPart) movingPart->transform.SetPosition(refposition + glm::vec3(0, 0.9f, 0));
    PlaySound();
    Log::Info("CUBEAPPEAR - Start appear : ", Time::time);
    // 0.002 per frame, not per second: the part barely sinks before it drops back.
    float elapsed = 0;
    // At 60 frames per second this lasts about 84 frames, a sink of some 0.17 units.
    while (elapsed < 1.4f) {
        if (movingPart)
            movingPart->transform.SetPosition(Vec::MoveTowards(movingPart->transform.position(), refposition, 0.002f));
        elapsed += Time::deltaTime;
        co_await WaitForEndOfFrame();
    }
    Log::Info("CUBEAPPEAR - End appear : ", Time::time);
    if (movingPart) movingPart->transform.SetPosition(refposition);
    gameObject()->layer = Physics::IgnoreRaycastLayer;
    gameObject()->tag = "Untagged";
    PlaySound();
    active = false;
}

void CubeAppear::PlaySound() {
    if (audioSource) audioSource->Play();
}
