#pragma once
// The cipher behind SecurePrefs: an authenticated secret box (XSalsa20-Poly1305) under a random key made once
// per installation and kept in its own owner-only file ("prefs.key") beside the settings file. Each value is
// sealed under a subkey derived from its settings key, so a value copied to another key does not open there.
// The key is never logged.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

class PrefsCipher {
public:
    static constexpr const char* kKeyFileName = "prefs.key";

    // The cipher for the settings kept in folder: its key file is read, or made when missing. A damaged key
    // file is moved aside (logged with where it went) and replaced; when no key can be written the key lives for
    // this run only. A key file that is there but cannot be read is never replaced: the cipher then has no key
    // (HasKey) until RetryKey reads it. The last folder's cipher is kept in memory (its key file is written
    // again if it goes missing).
    static PrefsCipher& ForFolder(const std::filesystem::path& folder);
    // The cipher already made for that folder, or null: never reads or makes a key.
    static PrefsCipher* Existing(const std::filesystem::path& folder);
    // Forgets the key held in memory, as a restart of the program does.
    static void ForgetCachedKey();

    ~PrefsCipher();
    PrefsCipher(const PrefsCipher&) = delete;
    PrefsCipher& operator=(const PrefsCipher&) = delete;

    // False while the key file exists but cannot be read: nothing can be sealed or opened.
    bool HasKey() const { return hasKey_; }
    // Reads the key file again when there is no key yet; true once there is one.
    bool RetryKey();

    // Printable text: a format tag, then base64 of a fresh nonce and the sealed bytes. Needs HasKey.
    std::string Seal(std::string_view name, std::string_view plain);
    // Nullopt when the text is not a sealed value of this key and name (tampered, truncated, foreign), or
    // when there is no key.
    std::optional<std::string> Open(std::string_view name, std::string_view sealed) const;

    // Whether this key opens the sealed values kept in the store, apart from those it sealed itself: checked
    // on the first call. When the store holds some and none opens (a lost or replaced key file), that is
    // logged once and the answer stays false for this key.
    bool OpensStoredValues(const engine::SettingsStore& store);

    // Values written while there is no key: kept here, in memory only, until a key can seal them.
    void Hold(std::string_view name, std::string_view plain);
    const std::string* Held(std::string_view name) const;
    std::map<std::string, std::string, std::less<>> TakeHeld();

    const std::filesystem::path& folder() const { return folder_; }

private:
    static constexpr size_t kKeyBytes = 32;
    using Key = std::array<unsigned char, kKeyBytes>;

    explicit PrefsCipher(std::filesystem::path folder);
    void loadOrCreateKey();
    void writeKey();
    Key subkeyFor(std::string_view name) const;

    std::filesystem::path folder_;
    Key key_{};
    bool hasKey_ = false;
    bool reportedUnreadable_ = false;
    std::optional<bool> opensStored_;
    std::set<std::string, std::less<>> sealedHere_;
    std::map<std::string, std::string, std::less<>> held_;
};
