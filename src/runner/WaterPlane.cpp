/*
 * Changes only the plane's height at start, keeping its X and Z.
 */
#include "runner/WaterPlane.h"

#include "platform/core/Transform.h"

void WaterPlane::Start() {
    if (positionWaterY == 0) return;
    glm::vec3 p = transform().position();
    p.y = positionWaterY;
    transform().SetPosition(p);
}
