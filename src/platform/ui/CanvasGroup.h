#pragma once
// Alpha and touch rules for a UI subtree: a group that is not interactable disables the buttons
// below it, one that does not block raycasts lets touches through its graphics.
#include "platform/core/Component.h"

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
