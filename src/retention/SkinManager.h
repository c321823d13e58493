#pragma once
// The skin shop's grid and presses. The unlocked skins and the selected skin are the player save's
// shared values; every change writes the player save.
#include "platform/core/Ref.h"
#include "retention/ShopManager.h"
#include "platform/core/Links.h"

class CanvasCoinAnimation;
class SkinShopState;

class SkinManager : public ShopManager {
public:
    SharedObjectList* gameObjectsSkin = &SharedObjectList::Get("gameObjectsSkin");
    SharedInt* selectionnedSkinSaved = &SharedInt::Get("selectionnedSkin");
    SharedFlagList* unlockBoolSkinsVariable = &SharedFlagList::Get("unlockedSkins");
    Ref<CanvasCoinAnimation> canvasCoinAnimation;  // the coin pack's burst into the shop's counter
    Ref<SkinShopState> skinState;

    void UnlockSkinDirectly(int id) { UnlockDirectly(id); }
    void ResetSkin() { ResetItems(); }
    void UnlockFirstSkin();
    void DesactiveSkinState();
    void ABtestExchangeFirstSkin(SceneObject* model);
    // A copy of template id on button id, with only the shadow and video rules.
    void ShowParticleCoinsUi();

protected:
    SharedObjectList& Templates() const override { return *gameObjectsSkin; }
    SharedInt& Selected() const override { return *selectionnedSkinSaved; }
    SharedFlagList& UnlockFlags() const override { return *unlockBoolSkinsVariable; }
    void Save() override;
    std::string ItemSettingKey(size_t id) const override { return "ShadowSkin " + std::to_string(id); }
    void OnLaidOut() override { DesactiveSkinState(); }
    const char* VideoPlacement() const override { return "Skin_Shop"; }
    Model ModelOn(const SceneObject* button) const override;
    void SetModelType(Component* item, UnlockType type) override;
    void PrepareCopy(SceneObject* copy) override;

private:
    Routine ParticleCoinsUi();
public:
    void DeclareLinks(LinkList& l) const override {
        ShopManager::DeclareLinks(l);
        l.Required("canvasCoinAnimation", canvasCoinAnimation);
        l.Required("skinState", skinState);
    }
};
