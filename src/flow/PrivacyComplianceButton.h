#pragma once
// Opens the publisher's privacy-policy page in the system browser.
#include <string>

#include "platform/core/Component.h"

class PrivacyComplianceButton : public Component {
public:
    // The page's address, a setting of the build.
    static inline const std::string kPrivacyPolicyUrl = "https://example.com/privacy";

    void OpenPrivacyPolicyLink();
};
