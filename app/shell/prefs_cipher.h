#pragma once
// The cipher behind SecurePrefs: an authenticated secret box (XSalsa20-Poly1305) under a random key made once
// per installation and kept in its own owner-only file ("prefs.key") beside the settings file. Each value is
// sealed under a subkey derived from its settings key, so a value copied to another key does not open there.
// The key is never logged.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class PrefsCipher {
public:
    static constexpr const char* kKeyFileName = "prefs.key";

    // The cipher for the settings kept in folder: its key file is read, or made when missing. A damaged key
    // file is moved aside (logged) and replaced; when no key can be written the key lives for this run only.
    // The last folder's cipher is kept in memory (its key file is written again if it goes missing).
    static PrefsCipher& ForFolder(const std::filesystem::path& folder);
    // Forgets the key held in memory, as a restart of the program does.
    static void ForgetCachedKey();

    ~PrefsCipher();
    PrefsCipher(const PrefsCipher&) = delete;
    PrefsCipher& operator=(const PrefsCipher&) = delete;

    // Printable text: a format tag, then base64 of a fresh nonce and the sealed bytes.
    std::string Seal(std::string_view name, std::string_view plain) const;
    // Nullopt when the text is not a sealed value of this key and name (tampered, truncated, foreign).
    std::optional<std::string> Open(std::string_view name, std::string_view sealed) const;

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
};
