/*
 * Switches the camera between following the player freely and holding to one pattern. Entering
 * locks the rig's X and sets the dolly's offset, and in a fixed zone also retargets the rig to the
 * point made in Start. Leaving undoes the lock and the target, but the dolly keeps its offset
 * until something sets another.
 */
#include "runner/CamZone.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Scalar.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "runner/CamLocalZMover.h"
#include "runner/CamMover.h"

// A width of 15 gives 5 * -2 = -10.
void CamZone::SetCamOffset(float patternWidth) { camOffset = Scalar::Clamp(patternWidth - 10.0f, 0.0f, 50.0f) * -2.0f; }

void CamZone::Awake() {
    cam = Camera::main();
    camMover = CamMover::OfMainCamera();
}

void CamZone::Start() {
    // fixedCamZone must be set before Start, or no point is made and entering leaves the target
    // unchanged.
    if (!fixedCamZone) return;
    // The zone's parent is its template root; a zone with no parent stands for itself.
    const Transform* base = transform().parent() ? transform().parent() : &transform();
    SceneObject* p = World::Get().CreateObject("FixedCamPoint");
    p->transform.SetPosition(base->position() + glm::vec3(0, 0, 10));
    point = p;
}

void CamZone::OnTriggerEnter(Collider* other) {
    if (!other->gameObject()->CompareTag("Player")) return;
    if (camMover) camMover->LockCamXToCurrentIsland(transform().position().x);
    if (CamLocalZMover* dolly = cam ? cam->GetComponent<CamLocalZMover>() : nullptr) dolly->SetPatternOffsetZ(camOffset);
    Log::Info("CAM ZONE > Setting CAMLOCALZ, setting PATTERN OFFSET Z");
    if (fixedCamZone && point && camMover) camMover->ChangeTarget(point.get());
}

void CamZone::OnTriggerExit(Collider* other) {
    if (!other->gameObject()->CompareTag("Player") || !camMover) return;
    if (fixedCamZone) camMover->FollowPlayerAgain();
    camMover->StartCamMoveToNextIslandX(transform().position().x);
}
