#pragma once
// Starts the ad-quality SDK with the app key from the setting "AdsQualityAppKey". The key is
// configuration: it is read from the settings store, checked for its GUID form and never logged.
#include <string>

class AdsQualityTest {
public:
    static constexpr const char* kAppKeySetting = "AdsQualityAppKey";

    static AdsQualityTest& instance();
    void StartAdsQuality();

    // 36 characters, lowercase hexadecimal, 8-4-4-4-12.
    static bool IsAppKey(const std::string& key);

private:
    AdsQualityTest() = default;
};
