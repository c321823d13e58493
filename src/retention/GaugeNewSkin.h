#pragma once
// The new-skin offer's progress gauge. Its amount lives in the setting "gaugeReward" so it fills
// over several showings: each showing adds percentageToAdd, the boost video adds
// percentageToAddSkinProgression. A fill above 0.97 counts as full.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class Image;
class Text;

class GaugeNewSkin : public Component {
public:
    static inline Event<> OnGaugeFull;
    static inline Event<> OnGaugeNotFull;
    static inline Event<> OnRVGaugeRVWatched;

    Ref<Image> gaugeImage;
    Ref<Text> text_Percentage;
    float percentageToAdd = 0.25f;
    float percentageToAddSkinProgression = 0.5f;
    Ref<Text> text_Add_Percentage;
    bool gaugeFull = false;
    Ref<SceneObject> gaugeObject;
    float gaugeAmount = 0;  // not limited to 1
    int unlockShadowSkin = 0;

    void InitGaugeSkin();
    void AddToGauge(bool isRewardedBonus);
    bool IsGaugeAlreadyFull();
    bool IsGaugeFull() const { return gaugeFull; }
    void ResetGauge();
    void ResetGaugeIfGaugeFull();
    void SaveUnlockShadowSkinsNumbers();
    void DesactivateGaugeObject();
    void UpdatePercentageOnJauge();
    void UpdatePercentageOnButtonPurcentage();
    void AddToGaugeEDITORDEBUG(bool) {}

private:
    float Fill() const;
    void SetFill(float v);
    void ShowPercent(float fill);
    Routine FillGauge();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("gaugeImage", gaugeImage);
        l.Required("text_Percentage", text_Percentage);
        l.Required("text_Add_Percentage", text_Add_Percentage);
        l.Required("gaugeObject", gaugeObject);
    }
};
