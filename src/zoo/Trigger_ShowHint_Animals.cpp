#include "zoo/Trigger_ShowHint_Animals.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void Trigger_ShowHint_Animals::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    OnAnimalTriggerEnter.Raise();
    Log::Info("HINT : player entered trigger");
}

void Trigger_ShowHint_Animals::OnTriggerExit(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    Log::Info("HINT : Player exited trigger");
    OnAnimalTriggerExit.Raise();
}
