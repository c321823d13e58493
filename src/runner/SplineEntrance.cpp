/*
 * Finds the first and last holes of the path under the parent's "ObjectHolder".
 */
#include "runner/SplineEntrance.h"

#include "platform/core/SceneObject.h"
#include "runner/CubeHole.h"

void SplineEntrance::Start() {
    Transform* parent = transform().parent();
    Transform* holder = parent ? parent->Find("ObjectHolder") : nullptr;
    // Without a holder or children both links stay as they were; a single child serves as both
    // ends.
    if (!holder || holder->childCount() == 0) return;
    firstcubeHole = holder->GetChild(0)->gameObject()->GetComponent<CubeHole>();
    lastCubeHole = holder->GetChild(holder->childCount() - 1)->gameObject()->GetComponent<CubeHole>();
}
