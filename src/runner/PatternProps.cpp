#include "runner/PatternProps.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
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
    transform().SetLocalScale(originalScale + glm::vec3(0.1f, 0, 0.1f));
    transform().SetPosition(transform().position() + glm::vec3(0, 0, -0.05f));
}

void LevelUpWall::CalculateNumberOfPuck() {
    numberPuckToCalculatePosition = static_cast<int>(gameObject()->GetComponentsInChildren<Puck>(true).size());
}
