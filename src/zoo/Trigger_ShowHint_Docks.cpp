#include "zoo/Trigger_ShowHint_Docks.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void Trigger_ShowHint_Docks::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    OnDockTriggerEnter.Raise();
    Log::Info("HINT : player entered trigger");
}

void Trigger_ShowHint_Docks::OnTriggerExit(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    Log::Info("HINT : Player exited trigger");
    OnDockTriggerExit.Raise();
}
