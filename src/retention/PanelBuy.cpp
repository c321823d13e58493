/*
 * Keeps track of which item the buy window shows, closes the window, and applies the first-skin
 * experiment to a copied model.
 */
#include "retention/PanelBuy.h"

#include "ads/AdsManager.h"
#include "platform/ui/WindowToggle.h"
#include "retention/FirstSkin.h"
#include "retention/FirstSkinAlternative.h"

// The markers are searched among inactive children too, and FirstSkin wins if both are present. A
// null copy, a missing AdsManager or a switched-off test changes nothing.
int ApplyFirstSkinExperiment(SceneObject* copy) {
    if (!copy || !AdsManager::instance || !AdsManager::instance->ABTestFemaleToStartWith) return -1;
    if (auto* f = copy->GetComponentInChildren<FirstSkin>(true)) {
        f->TurnOnAlternativeSkin();
        return 0;
    }
    if (auto* f = copy->GetComponentInChildren<FirstSkinAlternative>(true)) {
        f->TurnOnAlternativeSkin();
        return 33;
    }
    return -1;
}

void PanelBuy::Start() {
    buyWindow = gameObject()->GetComponent<WindowToggle>();
}

void PanelBuy::UpdateModel(int id) {
    // With 34 templates, ids 0 to 33 are accepted, while -1 and 34 both become -1.
    const bool known = gameObjectsSkin && id >= 0 && static_cast<size_t>(id) < gameObjectsSkin->items.size();
    shownId_ = known ? id : -1;
}

void PanelBuy::CloseWindow() {
    if (buyWindow) buyWindow->TurnOff();
}

void PanelBuy::DeleteModel() {
    shownId_ = -1;
}
