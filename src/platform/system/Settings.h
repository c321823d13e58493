#pragma once
// The settings store: typed int, float and string values by key, kept in "settings.txt" in the data
// directory and rewritten (atomically) on every change. A value read as another type than it was
// stored reads as the default.
#include <string>

class Settings {
public:
    // Loads the file; a damaged file is renamed aside and the game starts with defaults.
    static void Init(const std::string& filePath);
    // In memory only (no data directory).
    static void InitInMemory();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static const std::string& filePath();
};
