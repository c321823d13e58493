#pragma once
// Opens the settings screen.
#include "platform/core/Component.h"

class SettingsButton : public Component {
public:
    void OpenSettings();
};
