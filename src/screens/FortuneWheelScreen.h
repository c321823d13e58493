#pragma once
// The prize-wheel screen: its panel container, its prize panel, and a close button and a
// background that both hide it.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Button;
class SceneObject;

class FortuneWheelScreen : public Component {
public:
    Ref<Button> _closeButton, _interactableBackground;
    Ref<SceneObject> _panelContainer, _rewardPanel;
    Event<> OnHideScreen;

    void Start() override;

    // Shows the screen with its wheel container and without the prize panel.
    void ShowPanel();
    // Hides the wheel container.
    void HidePanel();
    // Hides the screen, then tells its listeners.
    void Hide();
    void TapCloseButton() { Hide(); }
    void TapBackground() { Hide(); }
    void DeclareLinks(LinkList& l) const override {
        l.Required("_closeButton", _closeButton);
        l.Required("_interactableBackground", _interactableBackground);
        l.Required("_panelContainer", _panelContainer);
        l.Required("_rewardPanel", _rewardPanel);
    }
};
