#pragma once
// Shows the treasure chest button when the chest starts counting down and hides it when the chest
// is hidden again or the level's final sequence begins.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class SceneObject;

class TimerChestCanvas : public Component {
public:
    Ref<SceneObject> treasureChestButton;

    void OnEnable() override;
    void OnDisable() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("treasureChestButton", treasureChestButton);
    }
};
