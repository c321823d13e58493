#pragma once
// The part of the screen the game's controls and texts keep to. Something drawn over the game
// along the bottom edge (an ad banner) raises `bottom` while it shows; a screen's bottom controls
// carry a SafeAreaLift, which keeps them above that edge and puts them back when the room returns.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Statics.h"

struct SafeArea {
    // Canvas units (1080 x 1920, origin bottom-left) taken from the bottom of every screen.
    static inline Static<float> bottom{0};
};

class SafeAreaLift : public Component {
public:
    // Kept between the lifted rectangle and the safe area's edge, in canvas units.
    float margin = 16;

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    // Moves the rectangle up just enough to clear the safe area's bottom edge, or back to where its
    // layout put it when it clears the edge there.
    void Fit();
    float lift() const { return lift_; }

private:
    float lift_ = 0;           // in the parent's units, added to the laid-out position
    glm::vec2 placed_{0};      // the position this component left, to tell when others moved it
    bool fitted_ = false;
};
