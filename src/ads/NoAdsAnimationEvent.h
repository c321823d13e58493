#pragma once
// Animation event of the no-ads popup: destroys the popup object above its own.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

class NoAdsAnimationEvent : public Component {
public:
    void DestroyCanvasNoAds() {
        if (Transform* parent = gameObject()->transform.parent()) Destroy(parent->gameObject());
    }
};
