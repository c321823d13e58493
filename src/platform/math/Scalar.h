#pragma once
// Float helpers with the conventions the game relies on: clamped lerps, move-towards that never
// passes its target, the critically damped smooth step, and halves-to-even rounding.
#include <cstdint>

struct Scalar {
    static float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float v);
    // Steps from current toward target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    // One step of a critically damped spring toward target; velocity carries over between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = 3.4028235e38f);
    // Nearest integer, halves to even, clamped to the int32 range (NaN gives 0).
    static int32_t RoundToInt(float v);
    // Truncation toward zero, clamped to the int32 range (NaN gives 0).
    static int32_t ToInt(float v);
};
