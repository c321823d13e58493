#pragma once
// The buy window of a shop: a large turning preview of the pressed item.
#include <glm/glm.hpp>

#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class WindowToggle;

class PanelBuy : public Component {
public:
    SharedObjectList* gameObjectsSkin = nullptr;  // the shop's templates
    Ref<SceneObject> positionToPlaceModel, panel;
    Ref<Component> rotatorModelColorized;
    Ref<SceneObject> modelColorized;
    Ref<WindowToggle> buyWindow;
    glm::vec3 rotationObject{0, 0, 0};
    float scaleObject = 1;

    void Start() override;

    void UpdateModel(int id);
    void TurnOnColorizedModel();
    void CloseWindow();
    void DeleteModel();
    void ABtestExchangeFirstSkin(SceneObject* copy);
    void DeclareLinks(LinkList& l) const override {
        l.Required("positionToPlaceModel", positionToPlaceModel);
        l.Required("panel", panel);
        l.Optional("rotatorModelColorized", rotatorModelColorized, "the turning of the pressed item's copy, made as the window opens");
        l.Optional("modelColorized", modelColorized, "the pressed item's copy, made as the window opens");
        l.Required("buyWindow", buyWindow);
    }
};

// The first-skin experiment on a copy of skin 0 or 33: the alternative look when it is on.
// Returns the id whose look changed, or -1.
int ApplyFirstSkinExperiment(SceneObject* copy);
