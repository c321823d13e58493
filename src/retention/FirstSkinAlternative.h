#pragma once
// On skin 33's model: its two looks; the alternative one shows in the first-skin experiment.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class FirstSkinAlternative : public Component {
public:
    Ref<SceneObject> normalSkin, alternativeSkin;
    void TurnOnAlternativeSkin() {
        if (normalSkin) normalSkin->SetActive(false);
        if (alternativeSkin) alternativeSkin->SetActive(true);
    }
    void DeclareLinks(LinkList& l) const override {
        l.Required("normalSkin", normalSkin);
        l.Required("alternativeSkin", alternativeSkin);
    }
};
