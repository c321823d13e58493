#include "screens/MenuCanvas.h"

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "platform/core/SceneObject.h"
#include "screens/MenuState.h"

void MenuCanvas::OnEnable() {
    AdsManager::corvidaAdsReady.Add([this] { UpdateUi(); }, this);
    // Coming back to the home screen without a scene load (from the developer menu, say) lays the
    // title out again after the home screen's own mode layout, as the first frame does.
    MenuState::OnEnterMenuState.Add([this] { UpdateUi(); }, this);
}

void MenuCanvas::OnDisable() {
    AdsManager::corvidaAdsReady.RemoveOwner(this);
    MenuState::OnEnterMenuState.RemoveOwner(this);
}

void MenuCanvas::Start() {
    UpdateUi();
}

void MenuCanvas::UpdateUi() {
    if (progressionPanel) progressionPanel->SetActive(false);
    const Ref<SceneObject>& title =
        Data::instance && Data::instance->isBonusLevel ? bonusLevelText : levelText;
    if (title) title->SetActive(true);
}
