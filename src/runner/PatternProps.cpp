/*
 * Gives the pattern props their behaviour. The trigger props act on the tag of the object that
 * touches them and ignore other tags, while the rest work on their own object, once at the start
 * or on each frame. They share no state and need no order among themselves.
 */
#include "runner/PatternProps.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "runner/CubeAppear.h"
#include "runner/Puck.h"

void PlatformCheckpoint::OnTriggerExit(Collider* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    Log::Info("PF Checkpoint - PLAYER EXITED TRIGGER - collided object name : ", other->gameObject()->name);
}

void WallStatic::OnTriggerEnter(Collider* other) {
    if (other->gameObject()->CompareTag("Puck")) other->gameObject()->SetActive(false);
}

void DestroyRambarde::OnTriggerEnter(Collider* other) {
    if (other->gameObject()->CompareTag("Rambarde")) Destroy(other->gameObject());
}

void CubeBottom::Start() {
    originalScale = transform().localScale();
    // Only x and z grow: a scale of 1 becomes 1.1 there.
    transform().SetLocalScale(originalScale + glm::vec3(0.1f, 0, 0.1f));
    transform().SetPosition(transform().position() + glm::vec3(0, 0, -0.05f));
}

void LevelUpWall::CalculateNumberOfPuck() {
    numberPuckToCalculatePosition = static_cast<int>(gameObject()->GetComponentsInChildren<Puck>(true).size());
}

void DoorFrame::Update() {
    const Collider* c = gameObject()->GetComponent<Collider>();
    auto* r = gameObject()->GetComponent<MeshRenderer>();
    if (!c || !r) return;
    // Read anew each frame, so switching the collider is enough to change the look.
    const bool shut = c->enabled();
    r->meshCenter = shut ? glm::vec3(0, 0.5f, 0) : glm::vec3(0, 0.9f, 0);
    r->meshSize = shut ? glm::vec3(1) : glm::vec3(1, 0.2f, 0.2f);
}
