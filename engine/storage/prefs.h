#pragma once
// The settings facade app code calls: it reaches the store the host installed. With none installed, reads
// return the default and writes are dropped with one warning (until a store is installed again).
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

struct Prefs {
    static void setCurrent(SettingsStore* store);
    static SettingsStore* current();

    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetString(std::string_view key, const std::string& def = "");
    static void SetInt(std::string_view key, int v);
    static void SetFloat(std::string_view key, float v);
    static void SetString(std::string_view key, std::string_view v);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
