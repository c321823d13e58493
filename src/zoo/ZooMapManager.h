#pragma once
// The zoo map's shop: the popups opened by the character's triggers (buy a bridge or a habitat,
// open a piece by a rewarded video, upgrade or decorate a bought habitat, free a waiting animal),
// their prices, and the pass that moves waiting animals into the habitats of their species.
#include "platform/core/Links.h"
#include <cstdint>
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "zoo/MapExtensionType.h"
#include "zoo/ZooExtentionData.h"

class Button;
class MapExtensions;
class Text;
class ZooMap;

class ZooMapManager : public Component {
public:
    static constexpr int kRandomDecorationPrice = 100;

    // Buy popup of a bridge or a habitat.
    Ref<SceneObject> buyExtensionsPopUp;
    Ref<Text> buyExtensionUpgradePopupText, buyExtensionLevelMinText, priceExtension_text;
    Ref<Button> buyExtensionButton;
    Ref<SceneObject> buyExtensionButtonPanel, buyExtensionButtonPanelLocked;
    // Popup of a piece opened by a rewarded video.
    Ref<SceneObject> unlockRewardedPopup, buyExtensionByRVPanel, buyExtensionByRVPanelLocked;
    Ref<Text> buyExtensionByRVLevelMinText;
    // Upgrade popup of a bought habitat.
    Ref<SceneObject> buyHabitatUpgradePopup, buttonUpgradePopUp, button_BG, button_Upgrade,
        button_Upgrade_informations, rescueMoreAnimals_Text;
    Ref<Text> buyHabitatUpgradeNameOfAnimals, buyHabitatUpgradeNumberOfAnimals,
        buyHabitatDiamondsProductionText, priceUpgradeHabitat_text;
    Ref<Button> buyHabitatUpgradeButton;
    // Free-animal popup of the central island.
    Ref<SceneObject> freeAnimalCentralIslandPopup, freeAnimalButton;
    Ref<Text> textOnPopUp;
    Template poofAnilAppearParticle;
    Ref<SceneObject> hintUi;

    int32_t maxLevelHabitat = 2;
    int32_t priceExtensionBase = 0;
    float priceMultiplier = 1;

    int32_t currentExtensionId = -1;
    Ref<MapExtensions> currentMapExtension;
    MapExtensionType currentMapExtensionsType = MapExtensionType::Bridge;
    int32_t currentHabitatId = -1;
    Ref<MapExtensions> currentHabitatExtension;
    int32_t priceCurrentExtension = 0, priceCurrentUpgradeHabitat = 0;
    bool isBuyingSomething = false;
    Ref<ZooMap> zooMap;

    void DeclareLinks(LinkList& l) const override {
        l.Required("buyExtensionsPopUp", buyExtensionsPopUp);
        l.Required("buyExtensionUpgradePopupText", buyExtensionUpgradePopupText);
        l.Required("buyExtensionLevelMinText", buyExtensionLevelMinText);
        l.Required("priceExtension_text", priceExtension_text);
        l.Required("buyExtensionButton", buyExtensionButton);
        l.Required("buyExtensionButtonPanel", buyExtensionButtonPanel);
        l.Required("buyExtensionButtonPanelLocked", buyExtensionButtonPanelLocked);
        l.Required("unlockRewardedPopup", unlockRewardedPopup);
        l.Required("buyExtensionByRVPanel", buyExtensionByRVPanel);
        l.Required("buyExtensionByRVPanelLocked", buyExtensionByRVPanelLocked);
        l.Required("buyExtensionByRVLevelMinText", buyExtensionByRVLevelMinText);
        l.Required("buyHabitatUpgradePopup", buyHabitatUpgradePopup);
        l.Required("buttonUpgradePopUp", buttonUpgradePopUp);
        l.Required("button_BG", button_BG);
        l.Required("button_Upgrade", button_Upgrade);
        l.Required("button_Upgrade_informations", button_Upgrade_informations);
        l.Required("rescueMoreAnimals_Text", rescueMoreAnimals_Text);
        l.Required("buyHabitatUpgradeNameOfAnimals", buyHabitatUpgradeNameOfAnimals);
        l.Required("buyHabitatUpgradeNumberOfAnimals", buyHabitatUpgradeNumberOfAnimals);
        l.Required("buyHabitatDiamondsProductionText", buyHabitatDiamondsProductionText);
        l.Required("priceUpgradeHabitat_text", priceUpgradeHabitat_text);
        l.Required("buyHabitatUpgradeButton", buyHabitatUpgradeButton);
        l.Required("freeAnimalCentralIslandPopup", freeAnimalCentralIslandPopup);
        l.Required("freeAnimalButton", freeAnimalButton);
        l.Required("textOnPopUp", textOnPopUp);
        l.Required("poofAnilAppearParticle", poofAnilAppearParticle);
        l.Required("hintUi", hintUi);
        l.Required("zooMap", zooMap);
        l.Optional("currentMapExtension", currentMapExtension, "the piece whose popup is open");
        l.Optional("currentHabitatExtension", currentHabitatExtension, "the habitat whose popup is open");
    }

    static inline Event<> OnUpgradingHabitat;
    // An animal was moved into the habitat with that id: its producer counts its animals again.
    static inline Event<int> OnAnimalMovedIn;

    // Prices from what is already bought: B paid bridges, H habitats, d habitat levels in all.
    static int BridgePrice(int bridges, int base, float multiplier);
    static int HabitatPrice(int habitats, int base, float multiplier);
    static int UpgradePrice(int levelsInAll);

    void OnEnable() override;
    void OnDisable() override;

    void OnOpenBuyExtension(int _id, MapExtensionType _mapExtensionType, MapExtensions* _mapExtension);
    void OnCloseBuyExtension();
    void OnOpenBuyHabitatUpgradePop(int _id, MapExtensionType _mapExtensionType,
                                    MapExtensions* _mapExtension);
    void OnCloseBuyHabitatUpgradePop();
    void OnOpenRewardedUnlockPopUpListener(int _id, MapExtensionType _mapExtensionType,
                                           MapExtensions* _mapExtension);
    void OnCloseRewardedUnlockPopUpListener();
    void OnOpenFreeAnimalPopup();
    void OnCloseFreeAnimalPopup();
    void OnInstantiateZooMap(ZooMap* map);
    void OnEnterZooMap() {}

    // Bound to the popups' buttons.
    void BuyThisMapExtention();
    void BuyThisHabitatUpgrade();
    void BuyRandomDecoration();
    void OpenRewardedVideoUnlock();
    void UnlockExtensionAfterRewarded();
    void UnlockExtensionAfterRewardedEDITORDEBUG() {}
    void CheckIfAnimalCanGoToHisHabitat();

    void RefreshBuyMapExtensionPanel();
    void RefreshBuyUpgradePanel();
    void UpdateUiRateDiamondsText();
    void SetCurrentHabitatIDtoMinusOne() { currentHabitatId = -1; }

    // Starts a transfer pass; asked for while one runs, it starts when that one ends.
    void CheckIfOneAnimalIsWaitingAndHecouldGoToOneIsland(bool comingFromZooMapStart);
    bool IsTransferRunning() const { return transferRunning_; }

private:
    Routine TransferPass(bool comingFromZooMapStart);
    Routine CheckAnimalsWaitingAfterBuyingOrUpgradingHabitat(bool isBuyingNewHabitat);
    void Puff(MapExtensions* piece);
    void PlayUpgradeSound();
    // Whether the habitat can take one more animal now (the transfer's own rule).
    static bool CanTakeOneMore(const ZooExtentionData& habitat, int alreadyPicked);

    bool transferRunning_ = false;
    bool transferAskedAgain_ = false;
};

// On a trigger of the map: stepping on it clears the upgrade popup's habitat.
class Set_Habitat_Id : public Component {
public:
    Ref<ZooMapManager> zooMapManager;
    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("zooMapManager", zooMapManager);
    }
};
