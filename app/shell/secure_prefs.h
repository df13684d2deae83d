#pragma once
// The app's typed front of the settings store. While encryptValues is on (from the start of the process),
// ints, bools, floats and strings are kept as sealed text in the string slot (see PrefsCipher); doubles are
// always plain text. Numbers are written in the shortest locale-independent form that reads back exactly.
// Getters return the caller's default when the key is absent, and also (with a log line) when the stored
// value cannot be opened or parsed; a key that opens none of the stored values logs that once. While the key
// file exists but cannot be read, sealed kinds are written to memory only (and read back from there) until a
// Save finds the key readable. Nothing here saves by itself: call Save where data must reach the disk.
#include <string>
#include <string_view>

class SecurePrefs {
public:
    static bool encryptValues;

    static bool HasKey(std::string_view key);
    static void Save();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Stored as the int 1 or 0.
    static void SetBool(std::string_view key, bool value);
    // True exactly when the stored int is 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    // Always plain text in the string slot, so that time stamps stay readable in the store.
    static void SetDouble(std::string_view key, double value);
    // Stored empty text reads as 0.
    static double GetDouble(std::string_view key, double defaultValue = 0);

private:
    // The stored plain text of a sealed value; false (logged) when it does not open.
    static bool readSealed(std::string_view key, std::string& out);
    static void writeSealed(std::string_view key, std::string_view plain);
    static bool readIntText(std::string_view key, int& out);
};
