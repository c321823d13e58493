#pragma once
// The level decorations: which one each level is built in, the decoration shop's buttons and
// presses, the one-level trials after a video, and the shop and try-offer screens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/AState.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Links.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Color.h"

class Button;
class CanvasCoinAnimation;
class GameManager;
class GraphicRaycaster;
class Image;
class LevelBuilder;
class Text;
class WindowToggle;
class DecorsState;

enum class DecorUnlockType : int32_t { normal = 0, bundle = 1 };

// One decoration: its ground piece first, then its scenery, and how the shop sells it.
struct SO_Decors {
    std::string name;
    int price = 0;
    std::string imageButton;  // sprite
    std::vector<Template> objectsInDecor;
    DecorUnlockType decorUnlockType = DecorUnlockType::normal;
    int idDecor = 0;
    bool isUnlocked = false;
};

// One shop button: the decoration's picture, its price button, the try button and the level lock.
class DecorButton : public Component {
public:
    Ref<Image> imageDecor;
    int priceDecor = 0;
    Ref<Text> priceDecorText;
    Ref<Image> coin;
    Ref<SceneObject> priceButton, selectedButton, testItObject, levelNeeded;
    int levelNeededToUnlock = 0;
    Ref<Text> levelNeededToUnlockText;
    int idDecorOnButton = 0;
    void DeclareLinks(LinkList& l) const override {
        l.Required("imageDecor", imageDecor);
        l.Required("priceDecorText", priceDecorText);
        l.Required("coin", coin);
        l.Required("priceButton", priceButton);
        l.Optional("selectedButton", selectedButton, "state of the play, set while it runs");
        l.Required("testItObject", testItObject);
        l.Required("levelNeeded", levelNeeded);
        l.Required("levelNeededToUnlockText", levelNeededToUnlockText);
    }
};

class DecorsManager : public Component {
public:
    // Both lists hold the same decoration objects, as the editor's assets are shared: what the shop
    // changes on an entry (the no-ads switch to coins) every list sees.
    std::vector<std::shared_ptr<SO_Decors>> decors;
    std::vector<std::shared_ptr<SO_Decors>> decorsInShop;
    std::vector<Ref<DecorButton>> allButton;
    Ref<SceneObject> buttonsDecorRoot;
    SharedInt* selectionnedDecor = &SharedInt::Get("selectionnedDecor");
    SharedFlagList* unlockDecorVariable = &SharedFlagList::Get("unlockedDecors");
    SharedInt* currentLevel = &SharedInt::Get("variableLevel", 1);
    SharedInt* moneyGeneral = &SharedInt::Get("variableMoneyGeneral");
    bool decorsHasBeenChanged = false;
    Ref<SceneObject> pressedButton;
    int selectionnedDecorIndex = 0;
    int testLevelPressed = 0;
    int nextDecorToTestPopUp = 0;
    Color color_selectedButNotUnlocked{0.55f, 0.55f, 0.6f}, color_UnlockedSkin{1, 1, 1},
        color_buyButtonColorNotEnough{0.6f, 0.6f, 0.6f};
    Ref<GameManager> gameManager;
    Ref<LevelBuilder> levelBuilder;
    Ref<DecorsState> decorState;
    Ref<SceneObject> changingBackgroundPanel, panelBuy, buyBtn;
    Ref<CanvasCoinAnimation> canvasCoinAnimation;  // the coin pack's burst into the shop's counter
    // Told after every refresh of the shop, for the scene's own widgets that follow the unlocks.
    std::function<void()> onRefreshDecorUI;

    static constexpr Color kPriceButtonColor{0, 0.9f, 0, 1};

    void Start() override;
    void OnEnable() override;

    std::vector<Template> WhatDecorToLoad();
    void RefreshDecorUI();
    void FillAllDecorsButton();
    void UnlockDecorDirectly(int idDecorToUnlock);
    int WhatIsTheNextDecorAvailable();
    bool IsThereADecorToTestAvailable() const;
    int GetNextDecorToTestPopupIndex() const { return nextDecorToTestPopUp; }
    void ResetAllDecor();

    // Bindings: the pressed object is the event system's current selection.
    void PressButtonBuy();
    void PressButtonDecor();
    void PressButtonTestDecor();
    // The same presses on a known shop button.
    void PressButtonBuy(const DecorButton& button);
    void PressButtonDecor(const DecorButton& button);
    void PressButtonTestDecor(const DecorButton& button);
    // Video rewards "test_Decor" (the same level again) and "test_Decor_PopUp" (the next level).
    void TestDecorNextLevel();
    void TestDecorNextLevelPopUp();
    void ReloadGameBecauseDecorHasChanged();

    bool IsUnlocked(int id) const;
    // The decoration index of the last WhatDecorToLoad.
    int LastLoadedDecor() const { return lastLoadedDecor_; }

private:
    const DecorButton* PressedButton();
    int ButtonIndex(const DecorButton& button) const;
    void SetUnlocked(int id);
    void Save();
    void StartTrial(int decor);
    int lastLoadedDecor_ = 0;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("allButton", allButton);
        l.Required("buttonsDecorRoot", buttonsDecorRoot);
        l.Optional("pressedButton", pressedButton, "the cell last pressed, taken as it is pressed");
        l.Required("gameManager", gameManager);
        l.Required("levelBuilder", levelBuilder);
        l.Required("decorState", decorState);
        l.Required("changingBackgroundPanel", changingBackgroundPanel);
        l.Required("panelBuy", panelBuy);
        l.Optional("buyBtn", buyBtn, "the decorations are bought on their cells' price buttons: the buy panel has no buy button to hide");
        l.Required("canvasCoinAnimation", canvasCoinAnimation);
    }
};

// The decoration shop screen "DecorsShop"; leaving it with another decoration reloads the scene.
class DecorsState : public AState {
public:
    Ref<SceneObject> decorsShopCanvas, cameraDecorsShop;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<DecorsManager> decorsManager;
    Ref<SceneObject> directionsSwipe;

    void DeclareLinks(LinkList& l) const override {
        l.Required("decorsShopCanvas", decorsShopCanvas);
        l.Required("cameraDecorsShop", cameraDecorsShop);
        l.Required("graphicRaycaster", graphicRaycaster);
        l.Required("decorsManager", decorsManager);
        l.Required("directionsSwipe", directionsSwipe);
    }

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "DecorsShop"; }
};
