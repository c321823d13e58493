#pragma once
// Shows the banner once the ad network has loaded one, unless ads were removed, and keeps the
// screens' safe area clear of the banner's strip while it shows.
#include <string>

#include "platform/core/Component.h"

class BannerManager : public Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void BannerOnAdLoadedEvent();
    void BannerOnAdLoadFailedEvent(const std::string& error);
};
