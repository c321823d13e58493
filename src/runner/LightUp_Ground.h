#pragma once
// LightUp_Ground: the floor colour the builder chose for a room of the final line.
#include "platform/render/Color.h"

#include "platform/core/Component.h"

class LightUp_Ground : public Component {
public:
    Color colorToAssign = Color::black();
    // editor: the floor takes the colour at the first frame, once the builder has chosen it.
    bool lightUpAtStart = false;
    void Start() override;
    void SetColorToAssign(const Color& c) { colorToAssign = c; }
    // Every mesh renderer below the room's ground takes a new material of this colour.
    void LightUpGroundObjects();
};
