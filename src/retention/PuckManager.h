/*
 * Adapts the general ShopManager to pucks by handing it the puck templates, selection, unlock
 * flags and save through overrides. The base class drives the grid and presses, and calls back
 * into these overrides for whatever differs. PuckShopState opens the shop and, on exit, asks it
 * whether a reload is due.
 */
#pragma once
// The puck shop's grid and presses: the skin shop's rules with the puck save ("/puckData.dat"),
// and a scene reload when the player leaves with another puck, since a level's pucks are laid
// when it is built.
#include "platform/core/Ref.h"
#include "retention/ShopManager.h"
#include "platform/core/Links.h"

class GameManager;
class PuckShopState;

class PuckManager : public ShopManager {
public:
    // These shared values are fetched by name. The selection and the flags use the same names as
    // PuckData, so a change made here is what PuckData writes; renaming one side alone would break
    // saving.
    SharedObjectList* GOPucks = &SharedObjectList::Get("gameObjectPuck");
    SharedObjectList* GOPucksOnBridge = &SharedObjectList::Get("gameObjectPuckOnBridge");
    SharedInt* selectionnedPuckSaved = &SharedInt::Get("selectionnedPuck");
    SharedFlagList* unlockBooolPuckVariable = &SharedFlagList::Get("unlockedPucks");
    Ref<SceneObject> changingPuckPanel;
    Ref<GameManager> gameManager;
    // Set by selecting another puck or by buying one, and read on leaving the shop.
    bool pucksHasBeenChanged = false;
    int selectionnedPuckIndex = 0;       // editor value
    Ref<PuckShopState> puckShopState;

    void ReloadGameBecausePuckHasChanged();
    void UnlockPuckDirectly(int id) { UnlockDirectly(id); }
    void ResetPuck() { ResetItems(); }
    bool TestSkinSelected(int index);
    void TestSkinButtonClicked(int index);
    int IndexOfButtonClicked(const Button* button) const;
    void DeselectAllButtonsOtherButtons() {}

protected:
    // The accessors return references to the shared objects, so the base class works on the live
    // values and not on copies.
    SharedObjectList& Templates() const override { return *GOPucks; }
    SharedInt& Selected() const override { return *selectionnedPuckSaved; }
    SharedFlagList& UnlockFlags() const override { return *unlockBooolPuckVariable; }
    void Save() override;
    // Puck 7 gives the key "PuckSkin 7"; changing the prefix would detach settings stored under
    // the old keys.
    std::string ItemSettingKey(size_t id) const override { return "PuckSkin " + std::to_string(id); }
    void OnLaidOut() override;
    const char* VideoPlacement() const override { return "Puck_Shop"; }
    Model ModelOn(const SceneObject* button) const override;
    void SetModelType(Component* item, UnlockType type) override;
    void PrepareCopy(SceneObject* copy) override;
    void SelectUnlocked(int id) override;
    void AfterUnlockLook(int buttonIndex) override;
    void AfterBuy() override;
public:
    void DeclareLinks(LinkList& l) const override {
        // The base links must be declared as well, or the grid's own would be left out.
        ShopManager::DeclareLinks(l);
        l.Required("changingPuckPanel", changingPuckPanel);
        l.Required("gameManager", gameManager);
        l.Required("puckShopState", puckShopState);
    }
};
