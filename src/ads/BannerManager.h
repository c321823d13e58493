#pragma once
// Shows the banner once the ad network has loaded one, unless ads were removed.
#include <string>

#include "platform/core/Component.h"

class BannerManager : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void BannerOnAdLoadedEvent();
    void BannerOnAdLoadFailedEvent(const std::string& error);
};
