/*
 * Turns a time fraction into eased progress, keeping nothing between calls. Each family except
 * bounce is written as its "in" shape only, and Out and InOut mirror that into the other two
 * forms. Bounce works the other way round, from its "out" shape. t is not clamped, so a curve
 * without a guard of its own carries on past [0, 1].
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of one steepness (7.5625 is 2.75 squared), each shifted to its own lowest point:
// 0, 0.75, 0.9375, 0.984375. At t = 0.5 the second applies: t becomes about -0.045, giving 0.7656.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // A quarter-wave shift makes the sine -1 at t = 1, so the negated product arrives at exactly
    // 1.
    const float s = period / 4;
    t -= 1;
    return -(std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

// Mirrors an "in" ease into its "out" and "in-out" forms.
template <class F>
float Out(F in, float t) {
    return 1 - in(1 - t);
}
template <class F>
float InOut(F in, float t) {
    // The halves meet at 0.5 as long as in(1) is 1. With quad, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    const float p = period > 0 ? period : 0.3f;
    auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    auto quad = [](float x) { return x * x; };
    auto cubic = [](float x) { return x * x * x; };
    auto quart = [](float x) { return x * x * x * x; };
    auto quint = [](float x) { return x * x * x * x * x; };
    // The power alone would start at 2^-10, about 0.001, so 0 is returned outright.
    auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
    // The max keeps rounding, or an x beyond 1, from giving the root a negative number.
    auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
    auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
    auto elastic = [p](float x) { return InElastic(x, p); };
    auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return Out(sine, t);
        case Ease::InOutSine: return InOut(sine, t);
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return Out(quad, t);
        case Ease::InOutQuad: return InOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return Out(cubic, t);
        case Ease::InOutCubic: return InOut(cubic, t);
        case Ease::InQuart: return quart(t);
        case Ease::OutQuart: return Out(quart, t);
        case Ease::InOutQuart: return InOut(quart, t);
        case Ease::InQuint: return quint(t);
        case Ease::OutQuint: return Out(quint, t);
        case Ease::InOutQuint: return InOut(quint, t);
        case Ease::InExpo: return t >= 1 ? 1 : expo(t);
        case Ease::OutExpo: return t >= 1 ? 1 : Out(expo, t);
        case Ease::InOutExpo: return t >= 1 ? 1 : InOut(expo, t);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return Out(circ, t);
        case Ease::InOutCirc: return InOut(circ, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return Out(back, t);
        case Ease::InOutBack: return InOut(back, t);
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return Out(elastic, t);
        case Ease::InOutElastic: return InOut(elastic, t);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(bounce, t);
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}
