/*
 * Shows or hides the video icon on a buy button; both calls do nothing when the icon is not
 * linked, and repeating one changes nothing further.
 */
#pragma once
// The video icon of a buy window's button.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class BuySkinButton : public Component {
public:
    Ref<SceneObject> videoAdsIcon;
    void ActivatevideoAdsIcon() {
        if (videoAdsIcon) videoAdsIcon->SetActive(true);
    }
    void DesctivatevideoAdsIcon() {
        if (videoAdsIcon) videoAdsIcon->SetActive(false);
    }
    void DeclareLinks(LinkList& l) const override {
        l.Required("videoAdsIcon", videoAdsIcon);
    }
};
