/*
 * Declares the state that holds the scene objects swapped when the shop opens and closes. Enter
 * and Exit form a pair, so an object added here needs handling in both as well as an entry in
 * DeclareLinks.
 */
#pragma once
// The skin shop screen "SkinShop": shows the grid over the 3D view; leaving it dresses the hero in
// the selected skin.
#include "flow/AState.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class CharacterParent_FollowStack;
class GraphicRaycaster;
class SkinManager;

class SkinShopState : public AState {
public:
    Ref<SceneObject> skinShopCanvas, cameraSkinShop;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<SkinManager> skinManager;
    Ref<CharacterParent_FollowStack> characterParent;
    // These two go the opposite way to the canvas and camera: hidden while the shop is open, shown
    // again on exit.
    Ref<SceneObject> directionsSwipe, lightMain;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "SkinShop"; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("skinShopCanvas", skinShopCanvas);
        l.Required("cameraSkinShop", cameraSkinShop);
        l.Required("graphicRaycaster", graphicRaycaster);
        l.Required("skinManager", skinManager);
        l.Required("characterParent", characterParent);
        l.Required("directionsSwipe", directionsSwipe);
        l.Required("lightMain", lightMain);
    }
};
