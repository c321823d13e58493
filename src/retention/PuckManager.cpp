/*
 * Supplies the puck-specific parts of the shop: reading a button's puck, preparing its model,
 * selecting, and saving through PuckData. A change of puck is noted in pucksHasBeenChanged while
 * the shop is open and acted on only when ReloadGameBecausePuckHasChanged is called on leaving.
 * OnLaidOut clears the flag, so a freshly loaded scene starts unchanged.
 */
#include "retention/PuckManager.h"

#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "retention/ItemTemplate.h"
#include "retention/PuckData.h"
#include "retention/PuckShopState.h"
#include "retention/SkinButton.h"
#include "runner/Puck.h"

void PuckManager::Save() {
    if (PuckData::instance) PuckData::instance->SaveData();
}

// Describes the puck under a button, inactive children included. A null button or one without a
// puck gives a default Model, which callers must expect.
ShopManager::Model PuckManager::ModelOn(const SceneObject* button) const {
    Model m;
    Puck* p = button ? button->GetComponentInChildren<Puck>(true) : nullptr;
    if (!p) return m;
    m.item = p;
    m.id = p->newIndex;
    m.type = ToUnlockType(p->puckUnlockType);
    m.state = p->_state;
    // The cast turns a negative index into a huge number, so this one comparison rejects both ends
    // of the range and the price keeps its default.
    if (static_cast<size_t>(p->newIndex) < GOPucks->items.size())
        m.price = ItemTemplate::Of(GOPucks->items[static_cast<size_t>(p->newIndex)]).price;
    return m;
}

void PuckManager::SetModelType(Component* item, UnlockType type) {
    if (auto* p = dynamic_cast<Puck*>(item)) p->puckUnlockType = static_cast<int>(type);
}

void PuckManager::PrepareCopy(SceneObject* copy) {
    // A shop model is a picture: its trigger must not be met by the character's rays.
    for (Collider* c : copy->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    if (auto* p = copy->GetComponent<Puck>()) p->SetSkinIndexAndState(p->newIndex);
}

void PuckManager::OnLaidOut() {
    if (puckShopState) puckShopState->gameObject()->SetActive(false);
    // Loading the scene is not a change of puck.
    pucksHasBeenChanged = false;
}

// Selecting the puck already in use still saves and refreshes, but does not set the flag, so
// leaving the shop causes no reload.
void PuckManager::SelectUnlocked(int id) {
    RefreshSkinStore();
    if (id != selectionnedPuckSaved->value) {
        pucksHasBeenChanged = true;
        // Must be written before Save, which stores this shared value and then reads it back from
        // the file.
        selectionnedPuckSaved->value = id;
    }
    Save();
    RefreshSkinStore();
    Show(panelBuy, false);
    Show(buyBtn, false);
}

// Updates the type on the button's own puck, which ModelOn reads at the next press.
void PuckManager::AfterUnlockLook(int buttonIndex) {
    if (SceneObject* b = ButtonObject(buttonIndex))
        if (Puck* p = b->GetComponentInChildren<Puck>(true))
            p->puckUnlockType = static_cast<int>(UnlockType::unlocked);
}

// A purchase counts as a change of puck, without comparing ids.
void PuckManager::AfterBuy() {
    pucksHasBeenChanged = true;
    RefreshSkinStore();
}

// The flag is not cleared here; that happens in OnLaidOut once the shop is laid out again.
void PuckManager::ReloadGameBecausePuckHasChanged() {
    if (!pucksHasBeenChanged) return;
    Show(changingPuckPanel, true);
    // The linked manager is preferred, with the global instance as the fallback.
    if (gameManager) {
        gameManager->RestartGame();
    } else if (GameManager::instance) {
        GameManager::instance->RestartGame();
    }
}

// Both answers the question and redraws the button's check mark; a missing button or look does not
// affect the result.
bool PuckManager::TestSkinSelected(int index) {
    const bool selected = index == selectionnedPuckSaved->value;
    if (SceneObject* b = ButtonObject(index))
        if (auto* look = b->GetComponent<SkinButton>()) selected ? look->Check() : look->UnCheck();
    return selected;
}

void PuckManager::TestSkinButtonClicked(int index) {
    // Only the button matching selectionnedPuckIndex is coloured; calls for other indices do
    // nothing.
    if (index != selectionnedPuckIndex) return;
    if (SceneObject* b = ButtonObject(index))
        if (auto* img = b->GetComponent<Image>())
            img->color =
                index == selectionnedPuckSaved->value ? color_selected : color_selectedButNotUnlocked;
}

// Gives -1 for a button that is not in the grid. The position found is a grid index.
int PuckManager::IndexOfButtonClicked(const Button* button) const {
    int index = -1;
    for (size_t i = 0; i < allButton.size(); ++i)
        if (allButton[i].get() == button) index = static_cast<int>(i);
    Log::Info("index == ", index);
    return index;
}
