#pragma once
// On a screen's canvas: while one of the popups drawn over the screen shows, the screen's own
// buttons take no taps, so nothing under a popup's backdrop can be pressed through the gaps
// between the popup's panels. A popup shows while it is active and no group above it hides it
// (a fading overlay keeps its object active and lets taps through while it is faded out).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class CanvasGroup;
class SceneObject;

class ModalPopups : public Component {
public:
    Ref<CanvasGroup> screen;              // the group on the screen's canvas
    std::vector<Ref<SceneObject>> popups;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void OnDisable() override;

    bool AnyShown() const;
    void Refresh();
    void DeclareLinks(LinkList& l) const override {
        l.Required("screen", screen);
        l.Required("popups", popups);
    }
};
