#pragma once
// Mirror_Flip: turns a prop of a mirrored pattern so that it faces the right way.
#include "platform/core/Component.h"

class Mirror_Flip : public Component {
public:
    bool isCannon_FacingX = false;

    void Start() override;
};
