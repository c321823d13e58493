#pragma once
// Easing functions: each maps a time fraction t in [0, 1] to a progress, 0 at 0 and 1 at 1
// (back and elastic overshoot in between).
#include <functional>

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve from time fraction to progress.
using EaseCurve = std::function<float(float)>;

// overshoot drives the back eases; period (0 = default 0.3) sets the elastic wave length.
float EaseValue(Ease ease, float t, float overshoot = 1.70158f, float period = 0);
