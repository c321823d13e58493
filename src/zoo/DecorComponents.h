#pragma once
// The small scene components of the level decorations: the try-offer popup and its screen, the
// buy window, a spawner, a random flower and the shop button's edition switch.
#include <functional>
#include <vector>

#include "flow/AState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class DecorsManager;
class Image;
class LevelPopUp;
class WindowToggle;

// Shows the decoration the try offer proposes.
class NewDecorOfferPopUp : public Component {
public:
    Ref<Image> imageDecor;
    Ref<DecorsManager> decorsManager;
    // The decorations drawn as shapes on the picture, by decoration index: the proposed one shows.
    std::vector<Ref<SceneObject>> pictures;

    // Each opening picks the decoration to offer and shows it.
    void OnEnable() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("imageDecor", imageDecor);
        l.Required("decorsManager", decorsManager);
        l.Required("pictures", pictures);
    }
};

// The try offer "NewDecorOffer": a locked decoration for the next level, after a video.
class NewDecorOfferState : public AState {
public:
    Ref<SceneObject> newDecorOfferCanvas, cameraDecorOffer;
    Ref<LevelPopUp> levelPopUp;
    Ref<WindowToggle> offerWindow;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "NewDecorOffer"; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("newDecorOfferCanvas", newDecorOfferCanvas);
        l.Required("cameraDecorOffer", cameraDecorOffer);
        l.Required("levelPopUp", levelPopUp);
        l.Required("offerWindow", offerWindow);
    }
};

class PanelBuyDecor : public Component {
public:
    Ref<WindowToggle> buyWindow;

    void Start() override;
    void CloseWindow();
    void DeclareLinks(LinkList& l) const override {
        l.Required("buyWindow", buyWindow);
    }
};

// Places a copy of its template where it stands, unrotated.
class SpawnerDecor : public Component {
public:
    Template decorToSpawn;

    void Start() override;
};

class Flower : public Component {
public:
    int flowerId = 0;
};

// Shows one flower of its list, picked at random.
class FlowerPicker : public Component {
public:
    std::vector<Ref<Flower>> allFlowers;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("allFlowers", allFlowers);
    }
};

// The shop button of the edition: the Chinese one or the other.
class DecorShopButton : public Component {
public:
    Ref<SceneObject> decorShopButton, decorShopButtonCN;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("decorShopButton", decorShopButton);
        l.Required("decorShopButtonCN", decorShopButtonCN);
    }
};

class Decors : public Component {};
