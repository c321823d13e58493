/*
 * Runs a shop grid whose buttons are matched by position to a list of item templates. A refresh
 * collects the buttons, gives each a hidden item copy and sets its look from the unlock flags, the
 * selected id and the item's type. A press records the button and item id, which the later
 * purchase or video reward reads, so a press must come before either. Unlocking changes the shared
 * flags and selection first and then saves; subclasses supply the storage and the item details.
 */
#include "retention/ShopManager.h"

#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/Money.h"
#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowToggle.h"
#include "retention/ItemTemplate.h"
#include "retention/PanelBuy.h"
#include "retention/Skin.h"
#include "retention/SkinButton.h"
#include "screens/PanelProtectionLag.h"

namespace {

// An id outside the list reads as locked, including the -1 of a button without an item.
bool FlagAt(const SharedFlagList& list, int id) {
    return id >= 0 && static_cast<size_t>(id) < list.flags.size() && list.flags[static_cast<size_t>(id)];
}

void PlayUnlockSound() {
    if (SoundManager::instance) SoundManager::instance->PlaySoundUnlock();
}

void SetImageColor(SceneObject* o, const Color& c) {
    if (auto* img = o ? o->GetComponent<Image>() : nullptr) img->color = c;
}

}  // namespace

PanelBuy* ShopManager::Panel() const {
    return panelBuyWindow ? panelBuyWindow->gameObject()->GetComponent<PanelBuy>() : nullptr;
}

// Returns nullptr for a bad index or an empty reference, so the -1 of a failed search can be
// passed straight in.
SceneObject* ShopManager::ButtonObject(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= allButton.size() || !allButton[static_cast<size_t>(i)])
        return nullptr;
    return allButton[static_cast<size_t>(i)]->gameObject();
}

void ShopManager::Focus(SceneObject* button) {
    EventSystem::SetSelectedGameObject(button);
}

void ShopManager::OnEnable() {
    // Registered with this object as owner, which is how OnDisable finds the handler to remove.
    PanelProtectionLag::OnProgressBarProgressionComplete.Add([this] { InitShop(); }, this);
}

void ShopManager::OnDisable() {
    PanelProtectionLag::OnProgressBarProgressionComplete.RemoveOwner(this);
}

void ShopManager::InitShop() {
    if (AllLocked()) {
        // The selection goes back to 0 first; GiveFirstItem then replaces it with the first listed
        // item's id, or leaves it when the list is empty.
        Selected().value = 0;
        GiveFirstItem();
    } else {
        Show(panelBuy, false);
    }
    RefreshSkinStore();
    Show(buyBtn, false);
    Save();
    OnLaidOut();
}

void ShopManager::Open() {
    if (!cellsMade_ && makeCells) {
        // Set before the cells are built, so a nested call to Open cannot build them twice.
        cellsMade_ = true;
        {
            World::BuildScope build;  // the cells wake once every field is set
            makeCells();
        }
        // This refresh must precede the press: it fills allButton and the item copies, which the
        // search for the selected id goes through.
        RefreshSkinStore();
        PressButtonSkinSelected();
    }
    RefreshSkinStore();
}

void ShopManager::GiveFirstItem() {
    if (listSkinForShop.empty()) return;
    // Price and id come from the template rather than a button, because the cells may not have
    // been made yet.
    const ItemTemplate& first = ItemTemplate::Of(listSkinForShop.front());
    // UnlockPressed takes the id from this field, so it has to be set before that call.
    selectionnedSkinId = first.newIndex;
    Pay(first.price);
    UnlockPressed(buyBtn);
    PlayUnlockSound();
    Save();
    AfterBuy();
}

void ShopManager::UnlockDirectly(int id) {
    UnlockSkinInData(id);
    Save();
}

void ShopManager::ResetItems() {
    SharedFlagList& flags = UnlockFlags();
    // Flags are cleared in place, so the list keeps its length. With all of them false, the next
    // InitShop takes the first-item path.
    for (size_t i = 0; i < flags.flags.size(); ++i) flags.flags[i] = false;
    Selected().value = 0;
    Save();
    for (size_t i = 0; i < Templates().items.size(); ++i) Settings::DeleteKey(ItemSettingKey(i));
}

// An empty list also counts as all locked.
bool ShopManager::AllLocked() const {
    for (bool f : UnlockFlags().flags)
        if (f) return false;
    return true;
}

bool ShopManager::TestSkinUnlocked(int id) const {
    return FlagAt(UnlockFlags(), id);
}

// Changes memory only; the caller saves. Ids 0 to 99 are accepted and others ignored. The list
// grows as needed: id 12 on a list of 10 flags resizes it to 13, with 10 and 11 left false.
void ShopManager::UnlockSkinInData(int id) {
    SharedFlagList& flags = UnlockFlags();
    if (id < 0 || id >= 100) return;
    if (flags.flags.size() <= static_cast<size_t>(id)) flags.flags.resize(static_cast<size_t>(id) + 1, false);
    flags.flags[static_cast<size_t>(id)] = true;
}

int ShopManager::IdOfSkinOnThisButton(const SceneObject* button) const {
    return ModelOn(button).id;
}

// Takes a position in listSkinForShop, not an item id. The comparison is strict, as in the press
// and purchase checks: with 100 coins a price of 100 is refused and 99 is accepted. Keep the three
// in step, or the badge colour and the buy button will disagree.
bool ShopManager::DoIHaveEnoughMoneyForThisSkin(int buttonIndex) const {
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= listSkinForShop.size()) return false;
    return moneyGeneral->value > ItemTemplate::Of(listSkinForShop[static_cast<size_t>(buttonIndex)]).price;
}

// Returns the position of the first button whose copy has this id, or -1 with a logged error.
// Buttons get their copies in RefreshSkinStore, so nothing is found before a refresh has run.
int ShopManager::FindIndexButtonOfParticularIdSkin(int id) const {
    for (size_t i = 0; i < allButton.size(); ++i)
        if (allButton[i] && ModelOn(allButton[i]->gameObject()).id == id) return static_cast<int>(i);
    Log::Error("Error here");
    return -1;
}

int ShopManager::ReturnIdOnButton(int id) const {
    for (size_t i = 0; i < allButton.size(); ++i)
        if (allButton[i] && ModelOn(allButton[i]->gameObject()).id == id) return static_cast<int>(i);
    Log::Error("Here an error");
    return -1;
}

int ShopManager::FindIndexButtonOfSelectionnedSkin() const {
    return FindIndexButtonOfParticularIdSkin(Selected().value);
}

void ShopManager::CanvasToVectorOne() {
    // Climbs to the topmost parent, so the scale is reset on the root of the whole hierarchy and
    // not on this object.
    Transform* root = &transform();
    while (root->parent()) root = root->parent();
    root->SetLocalScale({1, 1, 1});
}

void ShopManager::RefreshSkinStore() {
    // Rebuilt on each refresh, so indices into it should not be kept from one refresh to the next.
    allButton.clear();
    if (buttonsRoot)
        for (Button* b : buttonsRoot->GetComponentsInChildren<Button>()) allButton.emplace_back(b);
    for (size_t i = 0; i < allButton.size(); ++i) {
        SceneObject* button = ButtonObject(static_cast<int>(i));
        if (!button) continue;
        // Surplus buttons are hidden: with 12 buttons and 10 items, positions 10 and 11 are
        // switched off.
        if (i >= listSkinForShop.size()) {
            button->SetActive(false);
            continue;
        }
        // The copy must exist before the look is set, because LockSkin reads type, state and price
        // from it.
        FillingWithObjectsToBuy(static_cast<int>(i));
        const int id = ItemTemplate::Of(listSkinForShop[i]).newIndex;
        if (FlagAt(UnlockFlags(), id)) {
            UnlockSkin(static_cast<int>(i));
        } else {
            LockSkin(static_cast<int>(i));
        }
        // Runs after the lock or unlock look, so the selected colour and check mark override what
        // that look has just set.
        IstheButtonisActuallyClicked(id);
    }
}

// The button's item is a copy of its template kept hidden under the button: its type and stored
// state decide the button's look and press (the cell's picture draws the item).
void ShopManager::FillingWithObjectsToBuy(int i) {
    SceneObject* button = ButtonObject(i);
    // A button that still has its copy is left alone, which makes repeated refreshes cheap. After
    // a purchase destroys the copy, a later refresh can make a new one.
    if (!button || ModelOn(button).item) return;
    const ItemTemplate& t = ItemTemplate::Of(listSkinForShop[static_cast<size_t>(i)]);
    SceneObject* copy = t.MakeCopy(button->transform.position(), glm::quat(1, 0, 0, 0), &button->transform);
    if (!copy) return;
    copy->SetActive(false);
    PrepareCopy(copy);
    // Read after PrepareCopy, since that step may change the copy's stored state or type.
    Model m = ModelOn(button);
    // A player who already has no-ads gets the bundle item as a normal one, so it is then offered
    // for coins.
    if (m.type == UnlockType::bundle && Services::sdk().IsNoAds()) SetModelType(m.item, UnlockType::normal);
    if (m.type == UnlockType::adsReward)
        if (auto* look = button->GetComponent<SkinButton>()) look->AddAdRewardIcon();
    CanvasToVectorOne();
}

void ShopManager::UnlockSkin(int i) {
    SceneObject* button = ButtonObject(i);
    if (!button) return;
    SetImageColor(button, color_UnlockedSkin);
    if (auto* look = button->GetComponent<SkinButton>()) {
        look->Unlock();
        look->RemovePriceOrAdd();
    }
    AfterUnlockLook(i);
}

// Clears the padlock and check mark first, then lets the item's type add its own parts.
void ShopManager::LockSkin(int i) {
    SceneObject* button = ButtonObject(i);
    if (!button) return;
    SetImageColor(button, color_lockedSkin);
    if (auto* b = button->GetComponent<Button>()) b->interactable = true;
    auto* look = button->GetComponent<SkinButton>();
    if (!look) return;
    look->Lock();
    look->UnCheck();
    const Model m = ModelOn(button);
    switch (m.type) {
        case UnlockType::normal:
            look->RemoveAdRewardIcon();
            look->AddTextPrice();
            if (DoIHaveEnoughMoneyForThisSkin(i)) {
                look->ChangePriceOrAdsGreen();
            } else {
                look->ChangePriceOrAdsOrange();
            }
            look->UpdatePriceText(m.price);
            break;
        case UnlockType::shadow:
            // Only a shadow item in this state shows the video look; otherwise its badge is
            // hidden.
            if (m.state == Skin::kShadowState) {
                look->ShadowButtonSetUp();
            } else {
                look->RemovePriceOrAdd();
            }
            break;
        case UnlockType::adsReward:
            look->AdsRewardsButtonSetUp();
            break;
        case UnlockType::bundle:
            look->BundleButtonSetUp();
            break;
        case UnlockType::unlocked:
            break;
    }
}

// Only the first button with this id is updated. The selected colour is applied whether or not the
// item is unlocked.
void ShopManager::IstheButtonisActuallyClicked(int id) {
    for (size_t i = 0; i < allButton.size(); ++i) {
        SceneObject* button = ButtonObject(static_cast<int>(i));
        if (!button || ModelOn(button).id != id) continue;
        auto* look = button->GetComponent<SkinButton>();
        if (id == Selected().value) {
            SetImageColor(button, color_selected);
            if (look) look->Check();
        } else if (look) {
            look->UnCheck();
        }
        return;
    }
}

// Restores the pressed button and id from the saved selection without equipping, buying or saving
// anything.
void ShopManager::PressButtonSkinSelected() {
    const int index = FindIndexButtonOfSelectionnedSkin();
    SceneObject* button = ButtonObject(index);
    if (button) {
        pressedButton = button;
        selectionnedSkinId = ModelOn(button).id;
        Focus(button);
    }
    Show(buyBtn, false);
}

void ShopManager::SelectUnlocked(int id) {
    RefreshSkinStore();
    Selected().value = id;
    Save();
    // The second refresh moves the colour and check mark to the newly selected item; the first ran
    // with the old selection.
    RefreshSkinStore();
    Show(panelBuy, false);
    Show(buyBtn, false);
}

void ShopManager::PressButtonSkin() {
    SceneObject* button = EventSystem::currentSelectedObject();
    // ModelOn is called before the null check, so every implementation must accept a null button
    // and return a model without an item.
    const Model m = ModelOn(button);
    if (!button || !m.item) {
        Log::Warning("Shop press without an item on the pressed button");
        return;
    }
    pressedButton = button;
    selectionnedSkinId = m.id;
    // An unlocked item is equipped at once; a locked one only opens the window or popup that fits
    // its type.
    if (TestSkinUnlocked(m.id)) {
        SelectUnlocked(m.id);
    } else {
        Focus(button);
        RefreshSkinStore();
        PanelBuy* preview = Panel();
        switch (m.type) {
            case UnlockType::normal: {
                SetButtonSkinType(UnlockType::normal);
                if (buttonPriceText) buttonPriceText->text = std::to_string(m.price);
                if (panelBuyWindow) panelBuyWindow->TurnOn();
                if (preview) preview->UpdateModel(m.id);
                Show(buyBtn, true);
                if (Button* buy = buyBtn ? buyBtn->GetComponent<Button>() : nullptr) {
                    const bool enough = moneyGeneral->value > m.price;
                    // The button is disabled and greyed when coins fall short; PressButtonBuy
                    // checks again, as the total may have changed since.
                    buy->interactable = enough;
                    SetImageColor(buyBtn.get(), enough ? Color(1, 1, 1, 1) : color_buyButtonColorNotEnough);
                }
                break;
            }
            case UnlockType::shadow:
            case UnlockType::adsReward:
                SetButtonSkinType(m.type);
                if (preview) preview->UpdateModel(m.id);
                if (panelBuyWindow) panelBuyWindow->TurnOn();
                break;
            case UnlockType::bundle:
                // Bundles skip the buy window and go to their own popup state.
                if (auto* c = GameStateController::instance()) c->SwitchState("BundlePopUp");
                break;
            case UnlockType::unlocked:
                break;
        }
    }
    PlayUnlockSound();
}

void ShopManager::SetButtonSkinType(UnlockType type) {
    switch (type) {
        case UnlockType::adsReward:
            Show(priceRow, false);
            Show(buyBtn, false);
            Show(adsBtn, true);
            Show(shadowCompleteLvlsText, false);
            break;
        case UnlockType::shadow: {
            Show(priceRow, false);
            Show(buyBtn, false);
            // A shadow item offers the video button or the level text, never both, depending on
            // the state stored on the pressed copy.
            const bool byVideo = ModelOn(pressedButton.get()).state == Skin::kShadowState;
            Show(adsBtn, byVideo);
            Show(shadowCompleteLvlsText, !byVideo);
            break;
        }
        case UnlockType::normal:
            Show(priceRow, true);
            Show(buyBtn, true);
            Show(adsBtn, false);
            Show(shadowCompleteLvlsText, false);
            break;
        default:
            break;
    }
}

bool ShopManager::IsPressedAffordable() const {
    const Model m = ModelOn(pressedButton.get());
    return m.item && moneyGeneral->value > m.price;
}

// Equips and unlocks the item recorded by the last press. It neither charges nor saves, so callers
// do both around it where needed.
void ShopManager::UnlockPressed(const Ref<SceneObject>& hideButton) {
    Selected().value = selectionnedSkinId;
    UnlockSkinInData(selectionnedSkinId);
    Show(hideButton, false);
    Show(glow, true);
}

void ShopManager::PressButtonBuy() {
    // The buy button only works while the coins suffice; a press that reaches here otherwise (a
    // stale window, a pressed button since destroyed) buys nothing.
    if (!IsPressedAffordable()) {
        Log::Warning("Shop purchase refused: no item pressed or not enough coins");
        return;
    }
    BuyPressed();
}

void ShopManager::BuyPressed() {
    // The model is taken once up front, so the price charged and the copy destroyed belong to the
    // same button.
    const Model m = ModelOn(pressedButton.get());
    if (!m.item) return;
    Pay(m.price);
    UnlockPressed(buyBtn);
    PlayUnlockSound();
    // Saved after the payment, flag and selection have changed, so the write comes when the
    // purchase is complete in memory.
    Save();
    if (m.item) World::Get().Destroy(m.item->gameObject());
    AfterBuy();
}

// Makes no check of its own: without a Money instance the shared total is simply reduced and can
// drop below zero.
void ShopManager::Pay(int price) {
    if (Money::instance) {
        Money::instance->BuyStuff(price);
    } else {
        moneyGeneral->value -= price;
    }
}

// Only requests the video; the unlock is done separately by UnlockSelectionnedSkinAfterAd.
void ShopManager::PressButtonAds() {
    if (GameManager::instance) GameManager::instance->ShowRV(VideoPlacement());
    RefreshSkinStore();
}

void ShopManager::UnlockSelectionnedSkinAfterAd() {
    const Model m = ModelOn(pressedButton.get());
    // Uses the id kept from the press, so the reward is granted even if the button's copy is gone;
    // only the destruction below needs the copy.
    UnlockPressed(adsBtn);
    Save();
    if (m.item) World::Get().Destroy(m.item->gameObject());
}
