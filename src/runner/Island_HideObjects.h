#pragma once
// A switch on a group of scenery: at the first frame the group is shown or hidden as set.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class Island_HideObjects : public Component {
public:
    Ref<SceneObject> parentToHide;
    bool showObjects = false;
    void Start() override {
        if (parentToHide) parentToHide->SetActive(showObjects);
    }
    void DeclareLinks(LinkList& l) const override {
        l.Required("parentToHide", parentToHide);
    }
};
