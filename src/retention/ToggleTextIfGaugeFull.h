#pragma once
// The new-skin offer's bottom control texts, one object per text and edition: the decline text
// while the gauge is not full, the lose text once it is, the continue text after a video.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class GaugeNewSkin;

class ToggleTextIfGaugeFull : public Component {
public:
    Ref<SceneObject> TextNoThanks_WW, TextNoThanks_CN, TextLoseIt_WW, TextLoseIt_CN, TextTapToContinue_WW,
        TextTapToContinue_CN;
    Ref<GaugeNewSkin> gaugeNewSkin;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnGaugeFullListener();
    void OnRVGaugeRVWatchedListener();
    void OnRVClaimSkinWatchedListener();

private:
    Routine FirstFrame();
    void HideAll();
    void HideLoseAndDecline();
    void ShowOfEdition(const Ref<SceneObject>& ww, const Ref<SceneObject>& cn);
    int full_ = 0, boosted_ = 0, claimed_ = 0;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("gaugeNewSkin", gaugeNewSkin);
    }
};
