/*
 * Alternates a rest and a single local hop for as long as the component is enabled.
 */
#include "zoo/LeapingFish.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

void LeapingFish::OnEnable() { leaps_ = StartRoutine(Leaps()); }

void LeapingFish::OnDisable() {
    if (leaps_) StopRoutine(leaps_);
    leaps_ = {};
    Tween::Kill(transform());
}

Routine LeapingFish::Leaps() {
    const glm::vec3 home = transform().localPosition();
    for (;;) {
        co_await WaitForSeconds(restSeconds);
        // Starting each leap from the stored home keeps small landing errors from adding up.
        transform().SetLocalPosition(home);
        Tween::LocalJump(transform(), home, height, 1, leapSeconds).SetEase(Ease::Linear);
        co_await WaitForSeconds(leapSeconds);
    }
}
