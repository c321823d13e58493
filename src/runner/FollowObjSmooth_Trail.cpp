/*
 * Moves the trail in LateUpdate, after the frame's Update calls, so it follows the target's latest
 * position.
 */
#include "runner/FollowObjSmooth_Trail.h"

#include "flow/Data.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "runner/CamMover.h"

void FollowObjSmooth_Trail::Start() {
    if (!Data::instance || !Data::instance->isTimeAttackMode) gameObject()->SetActive(false);
}

void FollowObjSmooth_Trail::LateUpdate() {
    // Skips near-frozen time, when there is almost no deltaTime to smooth over.
    if (Time::timeScale <= CamMover::kFrozenTimeScale || !objectToFollow) return;
    const Transform& target = objectToFollow->transform;
    const glm::vec3 to = target.position();
    // yVelocity carries the smoothing speed from one frame to the next.
    const float y = Scalar::SmoothDamp(transform().position().y, to.y - 0.05f, yVelocity, 0.05f, Time::deltaTime);
    transform().SetPositionAndRotation({to.x, y, to.z}, target.rotation());
}
