/*
 * Adds up frame time while the player is inside the trigger: entering sets a flag, leaving clears
 * it, and Update counts only while it is set.
 */
#include "runner/ChallengeMode_DebugTimer.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

// levelScale stretches the z axis alone and is read once, so later changes to it don't resize the
// trigger.
void ChallengeMode_DebugTimer::Start() { transform().SetLocalScale(glm::vec3(10, 10, levelScale)); }

void ChallengeMode_DebugTimer::Update() {
    if (StartTimer) AddTime();
}

void ChallengeMode_DebugTimer::OnTriggerEnter(Collider* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    Log::Info("Hit the player");
    StartTimer = true;
}

void ChallengeMode_DebugTimer::OnTriggerExit(Collider* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    Log::Info("Hit the player");
    // The total is kept, so visits of 2 s and 3 s add up to 5.
    StartTimer = false;
}

void ChallengeMode_DebugTimer::AddTime() { Timer += Time::deltaTime; }
