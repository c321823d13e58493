#pragma once
// The developer menu's rows of variant buttons: the button whose index is the flag's current value
// is green, the others white. Recoloured whenever the menu sets a flag.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Button;

class ButtonSelector : public Component {
public:
    std::vector<Ref<Button>> ABMiddleLevelAds;      // ABTestMidLevelInterstitials
    std::vector<Ref<Button>> ABAutomaticBackGroud;  // ABTestChangeBackGroundAuto
    std::vector<Ref<Button>> ABNumberPattern;       // ABTestNumPlatformsPerLevel

    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    void DeclareLinks(LinkList& l) const override {
        l.Required("ABMiddleLevelAds", ABMiddleLevelAds);
        l.Required("ABAutomaticBackGroud", ABAutomaticBackGroud);
        l.Required("ABNumberPattern", ABNumberPattern);
    }
};
