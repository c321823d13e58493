/*
 * Both taps end in Hide, which deactivates the object before raising its event, so listeners find
 * the screen already gone. HidePanel leaves the screen itself active.
 */
#include "screens/FortuneWheelScreen.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void FortuneWheelScreen::Start() {
    if (_closeButton) _closeButton->onClick.AddListener([this] { TapCloseButton(); });
    if (_interactableBackground) _interactableBackground->onClick.AddListener([this] { TapBackground(); });
}

void FortuneWheelScreen::ShowPanel() {
    gameObject()->SetActive(true);
    if (_panelContainer) _panelContainer->SetActive(true);
    // Closes a prize panel left open by an earlier visit.
    if (_rewardPanel) _rewardPanel->SetActive(false);
}

void FortuneWheelScreen::HidePanel() {
    if (_panelContainer) _panelContainer->SetActive(false);
}

void FortuneWheelScreen::Hide() {
    gameObject()->SetActive(false);
    OnHideScreen.Raise();
}
