/*
 * Out-of-line float helpers for stepping, damping and conversion to int32.
 */
#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>

float Scalar::InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Scalar::MoveTowards(float current, float target, float maxDelta) {
    // Testing the remaining distance first lands exactly on the target: 9 toward 10 by 3 gives 10,
    // not 12.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Scalar::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                         float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x); for x >= 0 it stays at or below 1, so a long frame does not make the
    // step blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // The distance cap shifts the working target, which is why goal keeps the real one for the
    // overshoot test.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0.0f) == (out > goal)) {
        out = goal;
        velocity = 0.0f;
    }
    return out;
}

int32_t Scalar::ToInt(float v) {
    if (std::isnan(v)) return 0;
    // Casting a float outside the int32 range is undefined, so both limits are tested before the
    // cast.
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int32_t Scalar::RoundToInt(float v) { return ToInt(std::nearbyint(v)); }
