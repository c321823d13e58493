/*
 * Turns the object half round about Z at Start if its enclosing LdPattern is mirrored, and an
 * X-facing cannon half round about Y too.
 */
#include "runner/Mirror_Flip.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "runner/LdPattern.h"

void Mirror_Flip::Start() {
    const LdPattern* pattern = gameObject()->GetComponentInParent<LdPattern>();
    if (!pattern || !pattern->isMirror) return;
    transform().Rotate({0, 0, 180}, true);
    if (isCannon_FacingX) transform().Rotate({0, 180, 0}, true);
}
