/*
 * Declares the flow state that wraps the puck shop. Enter shows the screen and opens PuckManager's
 * grid, and Exit hides it and lets PuckManager decide on the reload, so the state itself keeps no
 * record of the selection.
 */
#pragma once
// The puck shop screen "PuckShop"; leaving it with another puck reloads the scene.
#include "flow/AState.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class GraphicRaycaster;
class PuckManager;

class PuckShopState : public AState {
public:
    Ref<SceneObject> puckShopCanvas, cameraPuckShop;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<PuckManager> puckManager;
    // Works opposite to the other objects: off in the shop, on again after it.
    Ref<SceneObject> directionsSwipe;

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "PuckShop"; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("puckShopCanvas", puckShopCanvas);
        l.Required("cameraPuckShop", cameraPuckShop);
        l.Required("graphicRaycaster", graphicRaycaster);
        l.Required("puckManager", puckManager);
        l.Required("directionsSwipe", directionsSwipe);
    }
};
