#pragma once
// A value between minValue and maxValue (whole numbers when asked), set by code or by a drag.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;
    bool wholeNumbers = false;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // 0..1 between min and max.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

private:
    void Set(float v, bool notify);
    float value_ = 0, min_ = 0, max_ = 1;
};
