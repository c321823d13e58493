#pragma once
// The "clear" animation, played when a pattern reports that its pucks are all taken.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Animation;

class ClearText : public Component {
public:
    Ref<Animation> anim;  // its own, at the first frame

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowClear();
    void DeclareLinks(LinkList& l) const override {
        l.Optional("anim", anim, "its own, at the first frame");
    }
};
