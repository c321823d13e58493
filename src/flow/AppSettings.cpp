/*
 * Polls the SDK every frame to match the button's visibility to its answer, while the two handlers
 * just forward to the SDK.
 */
#include "flow/AppSettings.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"

void AppSettings::DateSettingsClickHandler() { Services::sdk().RequestTrackingAuthorization(); }

void AppSettings::OpenPrivacySettings() { Services::sdk().ShowPrivacyScreen(); }

void AppSettings::Update() {
    if (!dataSettingsButton) return;
    const bool required = Services::sdk().IsTrackingAuthorizationRequired();
    // SetActive runs only when the answer changes, not every frame.
    if (dataSettingsButton->activeSelf() != required) dataSettingsButton->SetActive(required);
}
