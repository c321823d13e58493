/*
 * Reads the app key from the settings and starts the ad-quality SDK only if the key has the right
 * form. An empty key ends the start with an info line, a malformed one with a warning that names
 * the setting but not its value.
 */
#include "ads/AdsQualityTest.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"

AdsQualityTest& AdsQualityTest::instance() {
    static AdsQualityTest single;
    return single;
}

void AdsQualityTest::StartAdsQuality() {
    Log::Info("Starting AdsQuality");
    const std::string key = Settings::GetString(kAppKeySetting);
    // No key configured is the usual local set-up: said quietly. A key that is not one is a fault.
    if (key.empty()) {
        Log::Info("AdsQuality not started: no app key in the setting \"", kAppKeySetting, "\"");
        return;
    }
    if (!IsAppKey(key)) {
        Log::Warning("AdsQuality not started: the setting \"", kAppKeySetting, "\" holds no app key");
        return;
    }
    Services::adQuality().Initialize(key);
}

bool AdsQualityTest::IsAppKey(const std::string& key) {
    if (key.size() != 36) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        // The groups of 8, 4, 4, 4 and 12 put dashes at 8, 13, 18 and 23. Uppercase digits are
        // refused.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}
