/*
 * Decides which scenery a level is built from and runs the shop where decorations are bought,
 * chosen or tried. The unlock flags and the selected index are shared values, so changes are made
 * there first and saved afterwards. A press goes from the event system to its DecorButton and on
 * to the buy, select or try method; buying and selecting then redraw the buttons. Buttons and shop
 * entries are matched by list position, while unlocks go by decoration id. Leaving the shop
 * restarts the game if a purchase or a new selection was made.
 */
#include "zoo/DecorsManager.h"

#include <string>

#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/Money.h"
#include "flow/SoundManager.h"
#include "flow/VersionConstants.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/LevelBuilder.h"
#include "zoo/DecorData.h"

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// The price button's own button and image, both optional.
void SetPriceButton(const DecorButton& b, bool interactable, const Color& c) {
    if (!b.priceButton) return;
    if (Button* button = b.priceButton->GetComponent<Button>()) button->interactable = interactable;
    if (Image* image = b.priceButton->GetComponent<Image>()) image->color = c;
}

void SetPicture(const DecorButton& b, const SO_Decors& d, const Color& c) {
    if (!b.imageDecor) return;
    b.imageDecor->sprite = d.imageButton;
    b.imageDecor->color = c;
}

GameManager* TheGameManager(const Ref<GameManager>& own) {
    return own ? own.get() : GameManager::instance.get();
}
}  // namespace

void DecorsManager::Start() {
    if (buttonsDecorRoot) {
        allButton.clear();
        // Hidden buttons are collected too. Their order matters, because button i displays shop
        // entry i. Without a root, the existing list is kept.
        for (DecorButton* b : buttonsDecorRoot->GetComponentsInChildren<DecorButton>(true))
            allButton.push_back(b);
    }
    if (decorState) decorState->gameObject()->SetActive(false);
}

void DecorsManager::OnEnable() {
    // The no-ads answer is known once the SDK is ready: the bundle prices are redone then.
    Services::sdk().AddReadyListener([this] { RefreshDecorUI(); }, this);
}

// An id outside the flag list counts as locked, so callers may pass any index.
bool DecorsManager::IsUnlocked(int id) const {
    const auto& f = unlockDecorVariable->flags;
    return id >= 0 && id < static_cast<int>(f.size()) && f[static_cast<size_t>(id)];
}

void DecorsManager::SetUnlocked(int id) {
    auto& f = unlockDecorVariable->flags;
    if (id < 0) return;
    // The list grows to reach the id: unlocking 12 in a list of 10 gives 13 flags, with 10 and 11
    // locked. Only memory changes; the caller has to save.
    if (id >= static_cast<int>(f.size())) f.resize(static_cast<size_t>(id) + 1, false);
    f[static_cast<size_t>(id)] = true;
}

void DecorsManager::Save() {
    if (DecorData::instance)
        DecorData::instance->SaveData();
    else
        Log::Error("DECORS - no decoration save in this scene: the change is not saved");
}

// A requested trial comes first, then the zoo's fixed decoration 0, then the choice by level.
std::vector<Template> DecorsManager::WhatDecorToLoad() {
    int index = 0;
    if (DecorData::instance && DecorData::instance->testLevelOn) {
        index = DecorData::instance->levelToTestOnce;
    } else if (levelBuilder && levelBuilder->GetLevelType() == LevelBuilder::LevelType::Zoo) {
        index = 0;
    } else if (!decorsInShop.empty()) {
        // The decoration changes every ten levels and wraps around. With 5 shop entries, levels 1
        // to 10 give 0, level 37 gives 36 / 10 = 3, and level 51 gives 5 % 5 = 0.
        index = ((currentLevel->value - 1) / 10) % static_cast<int>(decorsInShop.size());
        // Levels below 1 do not exist, but a negative remainder must not index a list.
        if (index < 0) index += static_cast<int>(decorsInShop.size());
        // Asked once per scenery piece of a build: the save is written only when the level's
        // decoration differs from the selection, not for every piece.
        if (selectionnedDecor->value != index) {
            selectionnedDecor->value = index;
            if (Data::instance) Data::instance->SaveData();
        }
    }
    if (index < 0 || index >= static_cast<int>(decors.size()) || !decors[static_cast<size_t>(index)]) {
        Log::Error("DECORS - no decoration at index ", index, ": the first one is used");
        // With no decorations at all the caller gets an empty list, and lastLoadedDecor_ keeps its
        // earlier value.
        if (decors.empty()) return {};
        index = 0;
    }
    lastLoadedDecor_ = index;
    return decors[static_cast<size_t>(index)]->objectsInDecor;
}

// Ids are set from list positions before the buttons are filled, because filling looks up unlocks
// and marks the selection by idDecor.
void DecorsManager::RefreshDecorUI() {
    for (size_t i = 0; i < decors.size(); ++i) {
        if (!decors[i]) continue;
        decors[i]->idDecor = static_cast<int>(i);
        decors[i]->isUnlocked = IsUnlocked(static_cast<int>(i));
    }
    FillAllDecorsButton();
    if (onRefreshDecorUI) onRefreshDecorUI();
}

void DecorsManager::FillAllDecorsButton() {
    const bool noAds = Services::sdk().IsNoAds();
    for (size_t i = 0; i < allButton.size(); ++i) {
        DecorButton* b = allButton[i].get();
        if (!b) continue;
        // Buttons beyond the last shop entry are hidden.
        if (i >= decorsInShop.size()) {
            b->gameObject()->SetActive(false);
            continue;
        }
        SO_Decors& d = *decorsInShop[i];
        // The shop's entries carry their unlock state by id, as the full list does.
        d.isUnlocked = IsUnlocked(d.idDecor);
        b->gameObject()->SetActive(true);
        // The level test comes before the unlock test, so even an owned decoration shows its level
        // label while the level is too low. With 20 needed, level 19 shows the label and level 20
        // goes on to the cases below.
        if (currentLevel->value < b->levelNeededToUnlock) {
            b->priceDecor = d.price;
            SetPicture(*b, d, color_UnlockedSkin);
            Show(b->priceButton, false);
            Show(b->testItObject, false);
            Show(b->levelNeeded, true);
            const std::string level = std::to_string(b->levelNeededToUnlock);
            const bool chinese = VersionConstants::instance && VersionConstants::instance->chineseVersion;
            SetText(b->levelNeededToUnlockText, chinese ? "第" + level + "关" : "LV. " + level);
            SetPriceButton(*b, false, color_buyButtonColorNotEnough);
        } else if (d.isUnlocked) {
            b->priceDecor = d.price;
            SetPicture(*b, d, color_UnlockedSkin);
            Show(b->priceButton, false);
            Show(b->testItObject, false);
            Show(b->levelNeeded, false);
        } else {
            // This changes the entry itself, not just its display, so a later buy press also takes
            // the coin path.
            if (noAds) d.decorUnlockType = DecorUnlockType::normal;
            b->priceDecor = d.price;
            SetPicture(*b, d, color_selectedButNotUnlocked);
            SetText(b->priceDecorText, std::to_string(d.price));
            // The button starts out disabled; the branches below enable it where a press is
            // allowed.
            SetPriceButton(*b, false, kPriceButtonColor);
            Show(b->levelNeeded, false);
            if (d.decorUnlockType == DecorUnlockType::normal) {
                Show(b->priceButton, true);
                Show(b->testItObject, true);
                if (b->coin) b->coin->gameObject()->SetActive(true);
                // The comparison is strict: at a price of 500, 500 coins are not enough and 501
                // are. PressButtonBuy refuses by the same rule, and the two must stay in step.
                if (moneyGeneral->value > d.price)
                    SetPriceButton(*b, true, kPriceButtonColor);
                else
                    SetPriceButton(*b, false, color_buyButtonColorNotEnough);
            } else {
                // Replaces the coin price written above.
                SetText(b->priceDecorText, "BUY");
                if (b->coin) b->coin->gameObject()->SetActive(false);
                Show(b->priceButton, true);
                SetPriceButton(*b, true, kPriceButtonColor);
            }
        }
        b->idDecorOnButton = d.idDecor;
        Show(b->selectedButton, b->idDecorOnButton == selectionnedDecor->value);
    }
}

// Searches upwards from the selected object, so a press on a child of the button counts as well.
// Returns null when there is no decoration button, and the press methods then do nothing.
const DecorButton* DecorsManager::PressedButton() {
    SceneObject* o = EventSystem::currentSelectedObject();
    pressedButton = o;
    const DecorButton* b = o ? o->GetComponentInParent<DecorButton>() : nullptr;
    if (!b) Log::Warning("DECORS - the pressed object is not on a decoration button");
    return b;
}

// Compares addresses, not decoration ids, to get the position that pairs with the shop list; -1
// means the button is not listed.
int DecorsManager::ButtonIndex(const DecorButton& button) const {
    for (size_t i = 0; i < allButton.size(); ++i)
        if (allButton[i].get() == &button) return static_cast<int>(i);
    return -1;
}

void DecorsManager::PressButtonBuy() {
    if (const DecorButton* b = PressedButton()) PressButtonBuy(*b);
}

void DecorsManager::PressButtonDecor() {
    if (const DecorButton* b = PressedButton()) PressButtonDecor(*b);
}

void DecorsManager::PressButtonTestDecor() {
    if (const DecorButton* b = PressedButton()) PressButtonTestDecor(*b);
}

void DecorsManager::PressButtonBuy(const DecorButton& button) {
    const int index = ButtonIndex(button);
    if (index < 0 || index >= static_cast<int>(decorsInShop.size())) {
        Log::Warning("DECORS - buy pressed on a button with no shop entry");
        return;
    }
    // The price and unlock type come from the entry at the button's position, while the id to
    // unlock is the one FillAllDecorsButton last wrote on the button.
    const SO_Decors& entry = *decorsInShop[static_cast<size_t>(index)];
    const int id = button.idDecorOnButton;
    if (entry.decorUnlockType == DecorUnlockType::normal) {
        // The button is only pressable with enough coins, and never for an owned decoration; a
        // press that reaches here otherwise (a double tap, a stale display) pays nothing.
        if (IsUnlocked(id)) {
            Log::Info("DECORS - decoration ", id, " is already unlocked: nothing is paid");
        } else if (moneyGeneral->value <= entry.price) {
            Log::Info("DECORS - not enough coins for decoration ", id);
        } else if (!Money::instance) {
            Log::Error("DECORS - no wallet in this scene: decoration ", id, " is not sold");
        } else {
            // Reached only after ownership, coins and wallet have been checked, so a decoration is
            // unlocked only along with its payment. The purchase also becomes the selection.
            Money::instance->BuyStuff(entry.price);
            SetUnlocked(id);
            selectionnedDecor->value = id;
            if (SoundManager::instance) SoundManager::instance->OnUnlockSkinOrDecor();
            decorsHasBeenChanged = true;
        }
    } else if (GameStateController::s_Instance) {
        GameStateController::s_Instance->SwitchState("BundlePopUp");
    }
    // Runs for refused presses and the bundle popup too; the redraw then corrects a stale button.
    Save();
    RefreshDecorUI();
}

void DecorsManager::PressButtonDecor(const DecorButton& button) {
    const int index = button.idDecorOnButton;
    selectionnedDecorIndex = index;
    if (IsUnlocked(index)) {
        // Pressing the decoration already in use still saves and plays the sound, but does not
        // mark a change, so leaving the shop causes no restart.
        if (index != selectionnedDecor->value) {
            decorsHasBeenChanged = true;
            selectionnedDecor->value = index;
        }
        Save();
        Show(panelBuy, false);
        Show(buyBtn, false);
        if (SoundManager::instance) SoundManager::instance->OnUnlockSkinOrDecor();
    } else if (index >= 0 && index < static_cast<int>(decors.size()) &&
               decors[static_cast<size_t>(index)] &&
               decors[static_cast<size_t>(index)]->decorUnlockType == DecorUnlockType::bundle) {
        if (GameStateController::s_Instance) GameStateController::s_Instance->SwitchState("BundlePopUp");
    }
    RefreshDecorUI();
}

void DecorsManager::PressButtonTestDecor(const DecorButton& button) {
    // The id is kept for TestDecorNextLevel, which starts the trial; this press only asks for the
    // video.
    selectionnedDecorIndex = testLevelPressed = button.idDecorOnButton;
    if (GameManager* gm = TheGameManager(gameManager)) gm->ShowRV("test_Decor");
}

// Must run before the restart, since WhatDecorToLoad reads the request while the level is built.
void DecorsManager::StartTrial(int decor) {
    if (DecorData::instance) DecorData::instance->SetUpTesLevel(decor);
    Show(changingBackgroundPanel, true);
}

void DecorsManager::TestDecorNextLevel() {
    StartTrial(testLevelPressed);
    if (GameManager* gm = TheGameManager(gameManager)) gm->RestartGameWithoutShowingInterstitial();
}

void DecorsManager::TestDecorNextLevelPopUp() {
    // Uses the decoration drawn for the offer popup, not the one pressed in the shop, and moves up
    // a level instead of restarting.
    StartTrial(nextDecorToTestPopUp);
    if (GameManager* gm = TheGameManager(gameManager)) StartRoutine(gm->LevelUpAndStartNewLevel());
}

// Leaves the selection and the buttons as they are.
void DecorsManager::UnlockDecorDirectly(int idDecorToUnlock) {
    SetUnlocked(idDecorToUnlock);
    Save();
}

int DecorsManager::WhatIsTheNextDecorAvailable() {
    std::vector<int> locked;
    for (size_t i = 0; i < decors.size(); ++i)
        if (!IsUnlocked(static_cast<int>(i))) locked.push_back(static_cast<int>(i));
    if (locked.empty()) return 0;
    // The draw picks a position in the locked list: with 2, 5 and 7 locked, position 1 gives
    // decoration 5. When nothing is locked, the return above gives 0 and leaves the stored pick
    // alone.
    nextDecorToTestPopUp = locked[static_cast<size_t>(Random::Range(0, static_cast<int>(locked.size())))];
    return nextDecorToTestPopUp;
}

bool DecorsManager::IsThereADecorToTestAvailable() const {
    for (size_t i = 0; i < decors.size(); ++i)
        if (!IsUnlocked(static_cast<int>(i))) return true;
    return false;
}

void DecorsManager::ResetAllDecor() {
    auto& f = unlockDecorVariable->flags;
    // Starts at 1 so that decoration 0, which becomes the selection, keeps its flag.
    for (size_t i = 1; i < f.size(); ++i) f[i] = false;
    selectionnedDecor->value = 0;
    Save();
    if (DecorData::instance) DecorData::instance->Load();
}

void DecorsManager::ReloadGameBecauseDecorHasChanged() {
    if (!decorsHasBeenChanged) return;
    Show(changingBackgroundPanel, true);
    if (GameManager* gm = TheGameManager(gameManager)) gm->RestartGame();
}

void DecorsState::Enter(AState*) {
    Show(cameraDecorsShop, true);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    // The buttons are brought up to date before the canvas appears.
    if (decorsManager) decorsManager->RefreshDecorUI();
    Show(directionsSwipe, false);
    Show(decorsShopCanvas, true);
}

void DecorsState::Exit(AState*) {
    Show(decorsShopCanvas, false);
    Show(cameraDecorsShop, false);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
    // Restarts only after a purchase or a changed selection, once the shop's canvas and camera are
    // off.
    if (decorsManager) decorsManager->ReloadGameBecauseDecorHasChanged();
    Show(directionsSwipe, true);
}
