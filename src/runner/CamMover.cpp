/*
 * Moves the camera rig after its target and sets the pose of its two pivots. LateUpdate turns the
 * distance to the target into a wanted offset per axis, then takes one damped step toward it; the
 * other methods steer this by changing the target, the X lock or the smoothing time. Start must
 * have run first, since it picks the target and turns following on. The pose itself is applied
 * when the ads event is raised, and the timed changes run as routines.
 */
#include "runner/CamMover.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "runner/LevelBuilder.h"

namespace {

// The part of d that lies outside a dead zone of half width `margin`.
float OutsideMargin(float d, float margin) {
    // With a margin of 2, d = 5 gives 3, d = -5 gives -3 and d = 1 gives 0. The result grows from
    // 0 at the zone's edge, so the rig does not jump there.
    if (std::fabs(d) <= margin) return 0.0f;
    return d > 0.0f ? d - margin : d + margin;
}

}  // namespace

CamMover* CamMover::OfMainCamera() {
    Camera* c = Camera::main();
    return c ? c->gameObject()->GetComponentInParent<CamMover>() : nullptr;
}

// The callback captures this rig, so it is registered under it as owner; OnDisable relies on that
// to remove it.
void CamMover::OnEnable() { AdsManager::corvidaAdsReady.Add([this] { OnCorvidaEventReady(); }, this); }

void CamMover::OnDisable() { AdsManager::corvidaAdsReady.RemoveOwner(this); }

void CamMover::Start() {
    levelBuilder = World::Get().FindObjectOfType<LevelBuilder>();
    horizontalOffset = 0;
    // Replaces any target assigned before Start.
    objectToFollow = stackMiddleToFollow;
    cam = Camera::main();
    following = true;
    if (cam) cam->fieldOfView += camAddedFOV;
    if (yAxisObject) yAxisObjDefaultPos = yAxisObject->transform.localPosition();
    defaultCamSmoothTime = 0.1f;
    camSmoothTime = 0.1f;
}

void CamMover::LateUpdate() {
    if (!following || !objectToFollow) return;
    const glm::vec3 target = objectToFollow->transform.position();
    const glm::vec3 rig = transform().position();

    if (lockedX) {
        // Under the lock neither the dead zone nor horizontalOffset applies, so the rig settles on
        // lockedXCamPos itself.
        offsetX = lockedXCamPos - rig.x;
    } else {
        offsetX = 0;
        const float d = target.x - rig.x;
        // The horizontal offset counts only outside the dead zone: with xMargin 1,
        // horizontalOffset 0.5 and d = 3, the result is 2.5.
        if (std::fabs(d) > xMargin) offsetX = OutsideMargin(d, xMargin) + horizontalOffset;
    }
    offsetY = OutsideMargin(target.y - rig.y, yMargin);
    offsetZ = OutsideMargin(target.z - rig.z, zMargin);

    if (Time::timeScale <= kFrozenTimeScale) return;
    // A fresh step from 0 toward each offset; only the velocities carry over between frames.
    const float dt = Time::deltaTime;
    const glm::vec3 move{Scalar::SmoothDamp(0.0f, offsetX, yVelocity1, camSmoothTime, dt),
                         Scalar::SmoothDamp(0.0f, offsetY, yVelocity2, camSmoothTime, dt),
                         Scalar::SmoothDamp(0.0f, offsetZ, yVelocity3, camSmoothTime, dt)};
    transform().Translate(move);
}

void CamMover::ApplyCamSettings() {
    Transform* xPivot = xAxisObject ? &xAxisObject->transform : nullptr;
    // Configured angles take precedence over the zoo pose and the reference rotation; values
    // within 0.01 degrees of zero count as not set.
    if (std::fabs(rotateCamX) > 0.01f || std::fabs(rotateCamY) > 0.01f) {
        if (xPivot) {
            // Clearing the rotation first makes the tilt independent of the one the pivot had
            // before.
            xPivot->SetEulerAngles(glm::vec3(0.0f));
            xPivot->Rotate({rotateCamX, 0, 0});
        }
        if (yAxisObject) yAxisObject->transform.Rotate({0, rotateCamY, 0});
    } else if (levelBuilder && levelBuilder->GetLevelType() == LevelBuilder::LevelType::Zoo) {
        // The flag outlasts this call, so later calls of LockCamXToCurrentIsland are ignored as
        // well.
        preventXLock = true;
        if (xPivot && cam_PosRot_ZooMap) {
            xPivot->SetLocalPosition(cam_PosRot_ZooMap->transform.localPosition());
            xPivot->SetRotation(cam_PosRot_ZooMap->transform.rotation());
        }
    } else if (xPivot && cam_RefRot) {
        xPivot->SetRotation(cam_RefRot->transform.rotation());
    }
    if (xPivot) xPivot->Translate({camLateralOffset, 0, 0});
    if (!preventXLock) lockedX = true;
    lockedXCamPos = 0;
}

void CamMover::FocusOnOtherObject() {
    if (SceneObject* focus = World::Get().FindWithTag("CamFocusPoint")) objectToFollow = focus;
    // With the default of 0.1 this gives 0.3, which stays until another call changes the
    // smoothing.
    camSmoothTime = defaultCamSmoothTime * 3.0f;
}

void CamMover::ResetCamPosAfterFalling() {
    if (yAxisObject) yAxisObject->transform.SetLocalPosition(yAxisObjDefaultPos);
}

void CamMover::LockCamXToCurrentIsland(float x) {
    if (preventXLock) return;
    lockedX = true;
    lockedXCamPos = x;
}

RoutineHandle CamMover::RotateCamToSeeHorizon() {
    if (!xAxisObject || !EndSeq_RefRot) return {};
    // Both rotations are read now, so moving the reference object during the turn does not change
    // its goal.
    return StartRoutine(HorizonTurn(xAxisObject, xAxisObject->transform.rotation(), EndSeq_RefRot->transform.rotation()));
}

Routine CamMover::HorizonTurn(Ref<SceneObject> pivot, glm::quat from, glm::quat to) {
    // Counts frames, not time: 101 blends from p = 0, ending once p passes 1.
    for (float p = 0.0f; p <= 1.0f; p += 0.01f) {
        // The pivot may be destroyed while the routine waits between frames.
        if (!pivot) co_return;
        pivot->transform.SetRotation(Rotation::Nlerp(from, to, p));
        co_await WaitForEndOfFrame();
    }
}

RoutineHandle CamMover::SetCamSmoothTimeForBridges(bool state, float delay) {
    return StartRoutine(BridgeSmoothing(state, delay));
}

Routine CamMover::BridgeSmoothing(bool state, float delay) {
    co_await WaitForSeconds(delay);
    // With the default of 0.1, true gives 0.15 and false restores 0.1.
    camSmoothTime = state ? defaultCamSmoothTime * 1.5f : defaultCamSmoothTime;
}

RoutineHandle CamMover::SlowerSmoothValue() { return StartRoutine(SlowerSmoothing()); }

Routine CamMover::SlowerSmoothing() {
    camSmoothTime = 0.5f;
    co_await WaitForSeconds(0.3);
    camSmoothTime = 0.1f;
}
