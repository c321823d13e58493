/*
 * Eases the camera's local Z toward a sum of terms that callers set separately. LateUpdate adds
 * the terms up afresh each frame, so a setter moves nothing itself and only shifts the goal of the
 * next step.
 */
#include "runner/CamLocalZMover.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "runner/CamMover.h"

CamLocalZMover* CamLocalZMover::OfMainCamera() {
    Camera* c = Camera::main();
    return c ? c->GetComponent<CamLocalZMover>() : nullptr;
}

void CamLocalZMover::SetPatternOffsetZ(float offset) {
    Log::Info("CAMLOCALZ : SET PATTERN OFFSET Z");
    patternOffsetZ = offset;
}

void CamLocalZMover::SetSpecialOffsetZ(float offset) {
    Log::Info("CAMLOCALZ : SET SPECIAL offset Z ");
    camOffsetZLocal = offset;
}

void CamLocalZMover::Start() {
    // The scene's own Z becomes the rest value. Pattern and stack terms set before this point are
    // lost, while camOffsetZLocal is kept.
    defaultLocalZ = transform().localPosition().z;
    patternOffsetZ = 0;
    stackHeight = 0;
    camSmoothTime = 0.1f;
    Log::Info("CAMLOCALZ >>> patternOffsetZ = ", patternOffsetZ);
}

void CamLocalZMover::LateUpdate() {
    // Leaving before the damping keeps yVelocity too, so the easing resumes where it stopped.
    if (Time::timeScale <= CamMover::kFrozenTimeScale) return;
    const float goal = defaultLocalZ + patternOffsetZ + camOffsetZLocal + stackHeight;
    const float z = Scalar::SmoothDamp(transform().localPosition().z, goal, yVelocity, camSmoothTime, Time::deltaTime);
    transform().SetLocalPosition({0, 0, z});
}

RoutineHandle CamLocalZMover::SlowerSmoothValue() { return StartRoutine(SlowerSmoothing()); }

Routine CamLocalZMover::SlowerSmoothing() {
    camSmoothTime = 0.5f;
    co_await WaitForSeconds(0.3);
    camSmoothTime = 0.1f;
}
