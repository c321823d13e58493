#include "retention/PanelBuy.h"

#include <glm/gtc/quaternion.hpp>

#include "ads/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/WindowToggle.h"
#include "retention/FirstSkin.h"
#include "retention/FirstSkinAlternative.h"
#include "retention/ItemTemplate.h"
#include "retention/Skin.h"
#include "runner/Rotator.h"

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
    DeleteModel();
    if (!gameObjectsSkin || id < 0 || static_cast<size_t>(id) >= gameObjectsSkin->items.size()) return;
    const ItemTemplate& t = ItemTemplate::Of(gameObjectsSkin->items[static_cast<size_t>(id)]);
    const glm::vec3 at =
        positionToPlaceModel ? positionToPlaceModel->transform.position() : transform().position();
    Transform* parent = panel ? &panel->transform : &transform();
    SceneObject* copy = t.MakeCopy(at, glm::quat(glm::radians(rotationObject)), parent);
    if (!copy) return;
    // A preview is a picture only: its colliders must not meet the level's rays.
    for (Collider* c : copy->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    modelColorized = copy;
    const bool isSkin = copy->GetComponent<Skin>() != nullptr;
    if (isSkin) ABtestExchangeFirstSkin(copy);
    auto* r = copy->AddComponent<Rotator>();
    rotatorModelColorized = r;
    if (isSkin)
        if (auto* a = copy->GetComponentInChildren<Animator>(true)) a->SetEnabled(true);
    r->speed = 23;
    r->ForwardY = true;
    copy->transform.SetLocalScale(copy->transform.localScale() * scaleObject);
}

void PanelBuy::ABtestExchangeFirstSkin(SceneObject* copy) {
    const int id = ApplyFirstSkinExperiment(copy);
    if (id >= 0) Log::Info("ABtestExchangeFirstSkin ", id);
}

void PanelBuy::TurnOnColorizedModel() {
    if (modelColorized) modelColorized->SetActive(true);
}

void PanelBuy::CloseWindow() {
    if (buyWindow) buyWindow->TurnOff();
}

void PanelBuy::DeleteModel() {
    if (modelColorized) World::Get().Destroy(modelColorized.get());
    modelColorized = nullptr;
}
