/*
 * Works out at load the tilt for pucks on the slope, from its yaw.
 */
#include "runner/Slope.h"

#include "platform/core/Euler.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"

void Slope::Awake() {
    if (!raycastOrigin) return;
    // Without a hit within 10 units below the origin, rotationUp stays the identity.
    if (!Physics::Raycast(raycastOrigin->transform.position(), {0, -1, 0}, 10.0f, layerMaskSlope)) return;
    const float y = transform().eulerAngles().y;
    Log::Info("SLOPE yaw = ", y);
    glm::vec3 e{-slopeAngle, 0, 0};
    // One degree of slack absorbs float error: with slopeAngle 30, yaw 90 gives {0, 0, 30}, and
    // yaw 0 keeps {-30, 0, 0}.
    if (89 < y && y < 91) e = {0, 0, slopeAngle};
    else if (179 < y && y < 181) e = {slopeAngle, 0, 0};
    else if (269 < y && y < 271) e = {0, 0, -slopeAngle};
    rotationUp = EulerToQuat(e);
}

void Slope::ActivateColliders() {
    if (slopeUp) slopeUp->SetActive(true);
    if (slopeDown) slopeDown->SetActive(true);
}
