/*
 * Hands the fixed page address to the SDK service for opening.
 */
#include "flow/PrivacyComplianceButton.h"

#include "platform/services/Services.h"

void PrivacyComplianceButton::OpenPrivacyPolicyLink() { Services::sdk().OpenUrl(kPrivacyPolicyUrl); }
