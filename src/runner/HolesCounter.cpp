/*
 * Counts direct children that carry a CubeHole and logs the total; a hole nested deeper is not
 * counted.
 */
#include "runner/HolesCounter.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "runner/CubeHole.h"

int HolesCounter::CountChildrenHoles() {
    int n = 0;
    for (Transform* child : transform().children()) n += child->gameObject()->GetComponent<CubeHole>() != nullptr;
    Log::Info("CHILDREN HOLE OBJECTS : ", n);
    return n;
}
