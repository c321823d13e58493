#pragma once
// The toast shown when a rewarded video is asked for and none is available: a copy of the template
// pops up under this object, holds, shrinks away and is destroyed. One at a time.
#include "platform/core/Component.h"
#include "platform/core/World.h"

class NoAdsAvailablePopUp : public Component {
public:
    Template noAdsAvailablePopUp;
    bool isCurrentlyShowingOnPopUp = false;

    void OnEnable() override;
    void OnDisable() override;

    void ShowPopUp();
};
