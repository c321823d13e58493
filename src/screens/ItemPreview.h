#pragma once
// A shop item's picture on a screen: the skin or puck `id()` names, drawn under this object by
// `draw` (the game's content gives the drawing). Redrawn whenever the id changes, so a popup or
// window that shows "the item of the moment" follows it; nothing is shown for a negative id.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class Image;

class ItemPreview : public Component {
public:
    std::function<int()> id;
    // Builds the picture of item `id` inside `picture`, a stretched child of this object.
    std::function<void(SceneObject* picture, int id)> draw;
    // While it holds (a locked item), the picture is shown dark, as a silhouette.
    std::function<bool()> dark;
    // Degrees a second the item's model turns on its picture (the popups and the buy window show
    // it turning; the shop cells keep it still).
    float turnSpeed = 0;

    void OnEnable() override { Refresh(); }
    void Update() override;
    int shownId() const { return shown_; }
    // Draws the current item again, even when its id is unchanged.
    void Refresh();

private:
    bool isDark() const { return dark && dark(); }
    int shown_ = -1;
    bool shownDark_ = false;
    float turn_ = 0;
    Ref<SceneObject> picture_;
    std::vector<Ref<Image>> models_;  // the picture's model images, turned as it turns
};
