/*
 * Every change goes through Set, which clamps, rounds if asked and notifies only on a real change.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

void Slider::Set(float v, bool notify) {
    // The limits may be given in reverse, such as 10 and 0.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    // Raising the minimum to 5 moves a value of 2 to 5 and notifies.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
