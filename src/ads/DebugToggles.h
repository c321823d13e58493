#pragma once
// Developer widgets that flip one experiment flag of the scene's ads manager and show it by colour:
// green when on, red when off. The flags last until the next scene load or SDK ready call.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/core/Links.h"

class AdsManager;
class Button;
class Image;

namespace debugcolours {
inline constexpr Color kOn{0, 1, 0, 1};
inline constexpr Color kOff{1, 0, 0, 1};
inline Color For(bool on) {
    return on ? kOn : kOff;
}
}  // namespace debugcolours

// A toggle on its own button: coloured at the first frame and after each press.
class AbFlagToggle : public Component {
public:
    Ref<Button> buttonABTest;  // taken at the first frame

    void Start() override;
    void ToggleOnOff();

protected:
    virtual bool IsOn(const AdsManager& ads) const = 0;
    virtual void Flip(AdsManager& ads) = 0;

private:
    void Colour();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Optional("buttonABTest", buttonABTest, "taken at the first frame");
    }
};

class EnPuckABTest : public AbFlagToggle {
protected:
    bool IsOn(const AdsManager& ads) const override;
    void Flip(AdsManager& ads) override;
};

class PuckStartAbTest : public AbFlagToggle {
protected:
    bool IsOn(const AdsManager& ads) const override;
    void Flip(AdsManager& ads) override;
};

class RouletteAbTest : public AbFlagToggle {
protected:
    bool IsOn(const AdsManager& ads) const override;
    void Flip(AdsManager& ads) override;
};

// `ABTestRestartButtonNoAds`: 1 becomes 0, any other value 1; on when it is 1.
class ReplayNoAdsAbTest : public AbFlagToggle {
protected:
    bool IsOn(const AdsManager& ads) const override;
    void Flip(AdsManager& ads) override;
};

// Keeps its own state, taken from `ABTestBlockIFNoInternet` at the first frame.
class ABTestInternetConnexion : public Component {
public:
    Ref<Image> button;
    bool isTestingConnexion = false;

    void Start() override;
    void TestingConnexion();
    void DeclareLinks(LinkList& l) const override {
        l.Required("button", button);
    }
};

// Simulates owning the no-ads product through the stored "remove_Ads" setting the SDK starts with.
class SimulateIAP : public Component {
public:
    Ref<Image> button;
    bool isTestingIAP = false;

    void Start() override;
    void SimulateBuyingIAP();
    void DeclareLinks(LinkList& l) const override {
        l.Required("button", button);
    }
};
