#pragma once
// Developer rows of images, one per value of an experiment flag: the image whose index is the
// flag's current value is green, the others red. Coloured at the first frame and after each press.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class AdsManager;
class Image;

class AbChoiceRow : public Component {
public:
    std::vector<Ref<Image>> allImagesButton;

    void Start() override { Colour(); }
    void Colour();

protected:
    virtual int Value(const AdsManager& ads) const = 0;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("allImagesButton", allImagesButton);
    }
};

// `ABTestAdsIfNoTouch` and the idle-interstitial delay it selects.
class AbTestNoTouchInterstitial : public AbChoiceRow {
public:
    void OnClickAbTest(int index);

protected:
    int Value(const AdsManager& ads) const override;
};

class AbTestZooMapInterstitial : public AbChoiceRow {
public:
    void OnClickAbTest(int index);

protected:
    int Value(const AdsManager& ads) const override;
};

// Shows `ABTestZooMapSettings` only; a press changes nothing.
class ABTestZooMap : public AbChoiceRow {
public:
    void OnClickAbTestZooMapButton(int index);

protected:
    int Value(const AdsManager& ads) const override;
};
