#pragma once
// The buy window of a shop: the pressed item's large turning picture, which shows the item this
// window was last given.
#include "platform/assets/SharedVariables.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class WindowToggle;

class PanelBuy : public Component {
public:
    SharedObjectList* gameObjectsSkin = nullptr;  // the shop's templates
    Ref<SceneObject> panel;                       // holds the item's picture
    Ref<WindowToggle> buyWindow;

    void Start() override;

    // The window shows item `id` of its shop (none for an id outside the list).
    void UpdateModel(int id);
    void CloseWindow();
    // The window shows no item.
    void DeleteModel();
    int shownId() const { return shownId_; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("panel", panel);
        l.Required("buyWindow", buyWindow);
    }

private:
    int shownId_ = -1;
};

// The first-skin experiment on a copy of skin 0 or 33: the alternative look when it is on.
// Returns the id whose look changed, or -1.
int ApplyFirstSkinExperiment(SceneObject* copy);
