#pragma once
// A trail behind a moving object: colours from start to end of the trail, its life time in
// seconds, whether it is adding points, and a count of Clear calls.
#include "platform/core/Component.h"
#include "platform/render/Color.h"

class TrailRenderer : public Component {
public:
    Color startColor = Color::white();
    Color endColor = Color::white();
    float time = 5;
    float startWidth = 1, endWidth = 1;
    bool emitting = true;
    int clearCount = 0;

    void Clear() { ++clearCount; }
};
