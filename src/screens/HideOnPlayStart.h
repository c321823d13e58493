#pragma once
// Hides its object when the loading cover lifts (PanelProtectionLag's completion event): for
// screens that only cover the scene while it gets ready, such as the first-launch cover.
#include "platform/core/Component.h"

class HideOnPlayStart : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
