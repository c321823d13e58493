/*
 * Hands the turn to a tween on the transform; no handle is kept, so stopping goes by the
 * transform.
 */
#include "runner/RotateAnimator.h"

#include "platform/tween/Tween.h"

void RotateAnimator::OnEnable() {
    if (_autoStart) StartAnimate();
}

void RotateAnimator::OnDisable() {
    if (_autoStart) StopAnimate();
}

void RotateAnimator::StartAnimate() {
    // Relative, incremental loops carry on from the last angle, and linear easing keeps the speed
    // even across the seam.
    Tween::Rotate(transform(), {0, 0, 360}, _rotateDuration, RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
}

void RotateAnimator::StopAnimate() {
    Tween::Kill(transform());
}
