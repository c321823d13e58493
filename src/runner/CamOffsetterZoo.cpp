/*
 * Hands its offset to the dolly on the main camera found at Awake when an object tagged "Player"
 * enters; leaving the trigger resets nothing, so the offset stays until it is set again.
 */
#include "runner/CamOffsetterZoo.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "runner/CamLocalZMover.h"
#include "runner/CamMover.h"

void CamOffsetterZoo::Awake() {
    cam = Camera::main();
    camMover = CamMover::OfMainCamera();
}

void CamOffsetterZoo::OnTriggerEnter(Collider* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    if (CamLocalZMover* dolly = cam ? cam->GetComponent<CamLocalZMover>() : nullptr) dolly->SetPatternOffsetZ(camOffset);
    Log::Info("CAM ZONE > Setting CAMLOCALZ, setting PATTERN OFFSET Z");
}
