#pragma once
// On the restore button: hides it at its first frame, so this build shows no restore button.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

class RestorePurchaseButton : public Component {
public:
    void Start() override { gameObject()->SetActive(false); }
};
