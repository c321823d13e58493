/*
 * Supplies the skin-specific half of a shop whose grid and presses ShopManager runs: how a
 * button's Skin becomes a Model, how a copied template is prepared, and how changes reach the
 * player save. UnlockFirstSkin settles the pressed button by its unlock type, through the ads path
 * or through coins. The coin particles run apart from this, as a timed routine.
 */
#include "retention/SkinManager.h"

#include "flow/Data.h"
#include "flow/Money.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/WindowToggle.h"
#include "retention/ItemTemplate.h"
#include "retention/PanelBuy.h"
#include "retention/Skin.h"
#include "retention/SkinButton.h"
#include "retention/SkinShopState.h"

void SkinManager::Save() {
    if (Data::instance) Data::instance->SaveData();
}

ShopManager::Model SkinManager::ModelOn(const SceneObject* button) const {
    Model m;
    Skin* s = button ? button->GetComponentInChildren<Skin>(true) : nullptr;
    if (!s) return m;
    m.item = s;
    m.id = s->newIndex;
    m.type = s->skinType;
    m.state = s->_state;
    // A negative index converts to a huge size_t and fails this test like one past the end, so the
    // price keeps the Model's default.
    if (static_cast<size_t>(s->newIndex) < gameObjectsSkin->items.size())
        m.price = ItemTemplate::Of(gameObjectsSkin->items[static_cast<size_t>(s->newIndex)]).price;
    return m;
}

void SkinManager::SetModelType(Component* item, UnlockType type) {
    if (auto* s = dynamic_cast<Skin*>(item)) s->skinType = type;
}

void SkinManager::PrepareCopy(SceneObject* copy) {
    ABtestExchangeFirstSkin(copy);
    if (auto* s = copy->GetComponent<Skin>()) s->SetSkinIndexAndState(s->newIndex);
}

void SkinManager::ABtestExchangeFirstSkin(SceneObject* model) {
    ApplyFirstSkinExperiment(model);
}

void SkinManager::DesactiveSkinState() {
    if (skinState) skinState->gameObject()->SetActive(false);
}

void SkinManager::UnlockFirstSkin() {
    const Model m = ModelOn(pressedButton.get());
    if (m.type == UnlockType::adsReward) {
        PressButtonAds();
        return;
    }
    if (m.type != UnlockType::normal) return;
    if (Money::instance) Money::instance->BuyStuff(m.price);
    // Selection and unlock flag are set before the grid refresh and the final Save, so both work
    // from the new values.
    selectionnedSkinSaved->value = selectionnedSkinId;
    UnlockSkinInData(selectionnedSkinId);
    if (panelBuyWindow) panelBuyWindow->TurnOff();
    Show(buyBtn, false);
    RefreshSkinStore();
    if (PanelBuy* p = Panel()) p->DeleteModel();
    Save();
}

void SkinManager::ShowParticleCoinsUi() {
    StartRoutine(ParticleCoinsUi());
}

Routine SkinManager::ParticleCoinsUi() {
    co_await WaitForSeconds(0.5);
    // Tested after the wait, since the reference may change during the half second.
    if (!particleCoinForUi) co_return;
    particleCoinForUi->SetActive(true);
    if (auto* p = particleCoinForUi->GetComponent<ParticleSystem>()) p->Play();
}
