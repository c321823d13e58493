#pragma once
// Animation event of the no-ads canvas: destroys its own object.
#include "platform/core/Component.h"
#include "platform/core/World.h"

class NoAdsCanvas : public Component {
public:
    void DestroyCanvasNoAds() { Destroy(gameObject()); }
};
