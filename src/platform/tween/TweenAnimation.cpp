/*
 * Resumes the current tween while it is active, or makes a new one.
 */
#include "platform/tween/TweenAnimation.h"

void TweenAnimation::Play() {
    if (tween_.IsActive()) {
        tween_.Play();
        return;
    }
    if (make) tween_ = make(transform());
}
