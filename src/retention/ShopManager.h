#pragma once
// What the skin shop and the puck shop share: the grid of buttons under `buttonsRoot`, each showing
// a copy of one item of `listSkinForShop`, its look by unlock state and type, and the presses,
// purchases and video rewards. SkinManager and PuckManager supply the items' lists, flags and
// saves and their few differences.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "retention/UnlockType.h"
#include "platform/core/Links.h"

class Button;
class PanelBuy;
class Text;
class WindowToggle;

class ShopManager : public Component {
public:
    int maskUI = 0;  // not used
    SharedInt* moneyGeneral = &SharedInt::Get("variableMoneyGeneral");
    Ref<SceneObject> pressedButton;
    Ref<SceneObject> panelBuy;
    Ref<WindowToggle> panelBuyWindow;  // carries the window's PanelBuy
    Ref<Text> buttonPriceText;
    Ref<SceneObject> priceRow;  // the buy window's price with its coin: shown for coin items only
    Ref<SceneObject> buttonsRoot;
    std::vector<Ref<Button>> allButton;
    int selectionnedSkinId = 0;
    Color color_selected{0.3f, 0.8f, 0.3f}, color_selectedButNotUnlocked{0.9f, 0.9f, 0.5f},
        color_lockedSkin{0.45f, 0.45f, 0.5f}, color_UnlockedSkin{0.95f, 0.95f, 0.95f},
        color_buyButtonColorNotEnough{0.6f, 0.6f, 0.6f};
    Ref<SceneObject> particleCoinForUi, glow, buyBtn, adsBtn, shadowCompleteLvlsText;
    std::vector<std::string> listSkinForShop;  // template names, in button order
    // Makes the grid's cells under `buttonsRoot`. Most runs of a level never open a shop, so its
    // cells (and their pictures and item copies) are made the first time its screen opens.
    std::function<void()> makeCells;

    // The shop is prepared once the loading cover's bar is full (InitShop).
    void OnEnable() override;
    void OnDisable() override;

    // Prepares the shop as the scene opens. With every item locked (a fresh save, a debug reset)
    // the first item is given for nothing. The player save is written and the shop's screen waits
    // hidden.
    void InitShop();
    // The shop's screen opens: its cells are made the first time (the selected item's cell
    // pressed), then every cell shows its item's state.
    void Open();
    bool cellsMade() const { return cellsMade_; }
    // Unlocks an item without a press (a purchased pack) and writes the save.
    void UnlockDirectly(int id);
    // Clears the shop's own progress: every item locked, the first selected. The stored settings of
    // purchases stay: a debug reset must not take away what was paid for.
    void ResetItems();

    void RefreshSkinStore();
    void PressButtonSkin();
    void PressButtonBuy();
    void PressButtonAds();
    void UnlockSelectionnedSkinAfterAd();

    bool AllLocked() const;
    bool TestSkinUnlocked(int id) const;
    void UnlockSkinInData(int id);
    int IdOfSkinOnThisButton(const SceneObject* button) const;
    bool DoIHaveEnoughMoneyForThisSkin(int buttonIndex) const;
    int FindIndexButtonOfParticularIdSkin(int id) const;
    int ReturnIdOnButton(int id) const;
    int FindIndexButtonOfSelectionnedSkin() const;
    void CanvasToVectorOne();
    void PressButtonSkinSelected();

protected:
    // The model copy on a button, as the grid reads it.
    struct Model {
        Component* item = nullptr;  // its Skin or Puck; nullptr when the button has none
        int id = -1;
        UnlockType type = UnlockType::normal;
        std::string state;
        int price = 0;
    };

    virtual SharedObjectList& Templates() const = 0;
    virtual SharedInt& Selected() const = 0;
    // The unlocked items: presses, purchases, rewards and the grid's look all read this one list.
    virtual SharedFlagList& UnlockFlags() const = 0;
    virtual void Save() = 0;
    // The setting an item's stored state is kept under ("ShadowSkin 3").
    virtual std::string ItemSettingKey(size_t id) const = 0;
    // After the grid is laid out at the scene's opening: the shop's screen waits hidden.
    virtual void OnLaidOut() = 0;
    virtual const char* VideoPlacement() const = 0;
    virtual Model ModelOn(const SceneObject* button) const = 0;
    virtual void SetModelType(Component* item, UnlockType type) = 0;
    // A new copy on a button: the first-skin experiment, the stored state.
    virtual void PrepareCopy(SceneObject* copy) = 0;
    // The press on an unlocked item: equips it.
    virtual void SelectUnlocked(int id);
    virtual void AfterUnlockLook(int buttonIndex) { (void)buttonIndex; }
    virtual void AfterBuy() {}

    PanelBuy* Panel() const;
    SceneObject* ButtonObject(int i) const;
    void Focus(SceneObject* button);
    void SetButtonSkinType(UnlockType type);
    void FillingWithObjectsToBuy(int i);
    void UnlockSkin(int i);
    void LockSkin(int i);
    void IstheButtonisActuallyClicked(int id);
    // The pressed item: unlocked, selected, the window's preview coloured, the button's model gone.
    void UnlockPressed(const Ref<SceneObject>& hideButton);
    bool IsPressedAffordable() const;
    // The purchase of the pressed item, paid at its price. The first-time path gives the free
    // first item this way, whatever the wallet holds.
    void BuyPressed();
    // The first item, given to a player who has none, whether or not the cells are made.
    void GiveFirstItem();
    void Pay(int price);
    static void Show(const Ref<SceneObject>& o, bool on) {
        if (o) o->SetActive(on);
    }
    bool cellsMade_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Optional("pressedButton", pressedButton, "the cell last pressed, taken as it is pressed");
        l.Required("panelBuy", panelBuy);
        l.Required("panelBuyWindow", panelBuyWindow);
        l.Required("buttonPriceText", buttonPriceText);
        l.Required("priceRow", priceRow);
        l.Required("buttonsRoot", buttonsRoot);
        l.Optional("allButton", allButton, "the grid's buttons, collected under buttonsRoot at each refresh");
        l.Optional("particleCoinForUi", particleCoinForUi, "shown only by ShowParticleCoinsUi, which nothing in the game calls");
        l.Required("glow", glow);
        l.Required("buyBtn", buyBtn);
        l.Required("adsBtn", adsBtn);
        l.Required("shadowCompleteLvlsText", shadowCompleteLvlsText);
    }
};
