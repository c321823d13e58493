#pragma once
// PuckBonus: a group of pucks drawn in a pattern that releases one real puck after a number of
// swipes, counted once its countdown has been started.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class PuckBonus : public Component {
public:
    int numberOfSwipeMaximum = 0;
    int numberOfSwipeLeft = 0;
    bool ctStart = false;
    Ref<SceneObject> canvas;  // the countdown display over the group
    // The countdown's fill bar: its local X scale is the share of swipes left (drawn in the world,
    // so a bar rather than a UI image).
    Ref<SceneObject> remainingSwipeImg;
    float remainingSwipeFill = 1;
    Template puck;
    std::vector<Ref<SceneObject>> pucksIncluded;

    void Start() override;
    // Counts the character's swipes (Player::OnSwipe) while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void StartCDSwipe() { ctStart = true; }
    // Handler of the character's swipe event.
    void OnSwipe();
    void DecreaseSwipeLeft() { OnSwipe(); }
    bool TestAlreadyAte() const { return false; }
    Routine DisappearAnim();

private:
    void ShowFill();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("canvas", canvas);
        l.Required("remainingSwipeImg", remainingSwipeImg);
        l.Required("pucksIncluded", pucksIncluded);
    }
};
