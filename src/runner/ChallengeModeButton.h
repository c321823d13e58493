#pragma once
// The challenge mode entry button: the Chinese edition shows its own copy.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class ChallengeModeButton : public Component {
public:
    Ref<SceneObject> challengeModeButton;
    Ref<SceneObject> challengeModeButtonCN;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("challengeModeButton", challengeModeButton);
        l.Required("challengeModeButtonCN", challengeModeButtonCN);
    }
};
