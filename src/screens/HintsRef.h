#pragma once
// The two one-off hints of the zoo map: the dock hint shows on the first two visits of a dock
// zone in a scene, the animal hint on the first visit of the animal zone; leaving hides them.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class HintsRef : public Component {
public:
    static constexpr int kMaxShows = 2;

    Ref<SceneObject> hint_animals, hint_docks;
    int hint_animals_shown = 0, hint_docks_shown = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowHint_Dock();
    void HideHint_Dock();
    void ShowHint_Animals();
    void HideHint_Animals();

private:
    static void Show(const Ref<SceneObject>& hint, int& shown);
    static void Hide(const Ref<SceneObject>& hint);
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("hint_animals", hint_animals);
        l.Required("hint_docks", hint_docks);
    }
};
