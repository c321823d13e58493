/*
 * Passes a press on to the SDK, which shows the screen.
 */
#include "flow/PrivacyPolicy.h"

#include "platform/services/Services.h"

void PrivacyPolicy::ClickPrivacy() { Services::sdk().ShowPrivacyScreen(); }
