#pragma once
// Opens the publisher SDK's privacy screen.
#include "platform/core/Component.h"

class PrivacyPolicy : public Component {
public:
    void ClickPrivacy();
};
