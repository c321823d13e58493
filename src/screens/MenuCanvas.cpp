#include "screens/MenuCanvas.h"

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "platform/core/SceneObject.h"

void MenuCanvas::OnEnable() {
    AdsManager::corvidaAdsReady.Add([this] { UpdateUi(); }, this);
}

void MenuCanvas::OnDisable() {
    AdsManager::corvidaAdsReady.RemoveOwner(this);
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
