#pragma once
// A diamond counter on a text: shows the diamond total at its first frame and after each change.
#include "platform/core/Component.h"

class DiamondText : public Component {
public:
    void OnEnable() override;
    void Start() override { Refresh(); }
    void OnDisable() override;
    void Refresh();
};
