/*
 * Keeps one cipher in memory for the last folder asked for, and seals and opens preference values
 * with libsodium under that folder's key file. The constructor tries to load or make the key; if
 * that fails, hasKey_ stays false, and plain values can wait in held_ until RetryKey succeeds and
 * TakeHeld hands them over. Seal and Open derive the same subkey from the key and the value's
 * name, so both must be given the same name. Seal also records names in sealedHere_, which
 * OpensStoredValues uses to judge the key by older values alone.
 */
#include "shell/prefs_cipher.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/settings_store.h"

namespace fs = std::filesystem;

namespace {

// Marks text as a sealed value: Open refuses text without it, and OpensStoredValues leaves such
// text out of its count.
constexpr std::string_view kFormatTag = "v1:";
constexpr std::string_view kSubkeyContext = "quartet.prefs.value";

std::unique_ptr<PrefsCipher>& cached() {
    static std::unique_ptr<PrefsCipher> c;
    return c;
}

// sodium_init returns 0 on the first start, 1 when already started and -1 on failure, so 0 and 1
// both pass. The static keeps that first answer for the whole run.
bool sodiumReady() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

}  // namespace

// There is a single slot: asking for another folder destroys the previous cipher, its held values
// included, so a reference returned earlier must not be used after that.
PrefsCipher& PrefsCipher::ForFolder(const fs::path& folder) {
    auto& c = cached();
    if (!c || c->folder_ != folder) {
        c.reset(new PrefsCipher(folder));
    } else if (c->hasKey_) {
        // The values sealed so far need this key: if its file went away (a wiped folder), write it again.
        struct stat st {};
        const fs::path file = folder / kKeyFileName;
        // Just ENOENT counts as missing. Any other stat failure may hide a file that is still
        // there, so nothing is written over it.
        if (::stat(file.c_str(), &st) != 0 && errno == ENOENT) {
            engine::logWarning("SecurePrefs: the key file went missing; it is written again");
            c->writeKey();
        }
    }
    return *c;
}

PrefsCipher* PrefsCipher::Existing(const fs::path& folder) {
    auto& c = cached();
    return c && c->folder_ == folder ? c.get() : nullptr;
}

void PrefsCipher::ForgetCachedKey() { cached().reset(); }

PrefsCipher::PrefsCipher(fs::path folder) : folder_(std::move(folder)) {
    if (!sodiumReady()) {
        engine::logError("SecurePrefs: the cipher library failed to start; secure values are kept in memory only");
        return;
    }
    loadOrCreateKey();
}

// Key and held plain text are zeroed before their memory is released; sodium_memzero is not
// optimised away as a plain memset could be.
PrefsCipher::~PrefsCipher() {
    sodium_memzero(key_.data(), key_.size());
    for (auto& [name, plain] : held_) sodium_memzero(plain.data(), plain.size());
}

bool PrefsCipher::RetryKey() {
    if (!hasKey_ && sodiumReady()) loadOrCreateKey();
    return hasKey_;
}

// Has three endings: a file of exactly 32 bytes becomes the key; a missing file, or one of another
// size that could be moved aside, leads to a new key; a file that cannot be read or moved leaves
// hasKey_ false.
void PrefsCipher::loadOrCreateKey() {
    const fs::path file = folder_ / kKeyFileName;
    engine::removeStaleTemporaries(file);
    std::error_code readError;
    if (auto bytes = engine::readFile(file, &readError)) {
        if (bytes->size() == kKeyBytes) {
            std::memcpy(key_.data(), bytes->data(), kKeyBytes);
            sodium_memzero(bytes->data(), bytes->size());
            hasKey_ = true;
            struct stat st {};
            // The mask picks the group and other bits: 0644 & 077 is 044, so the mode is
            // tightened, while 0600 & 077 is 0 and nothing changes.
            if (::stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
                engine::logWarning("SecurePrefs: the key file was readable by others; made owner-only");
                ::chmod(file.c_str(), 0600);
            }
            return;
        }
        sodium_memzero(bytes->data(), bytes->size());
        auto aside = engine::moveAside(file, "corrupt");
        if (!aside) {
            // A new key written over it would end every hope of opening the stored values.
            engine::logError("SecurePrefs: the key file '" + file.string() +
                             "' is damaged and cannot be moved aside; secure values are kept in memory only");
            return;
        }
        engine::logError("SecurePrefs: the key file is damaged; moved to '" + aside->string() +
                         "'; a new key is made and stored secure values will read as defaults");
    } else if (readError && readError != std::errc::no_such_file_or_directory &&
               readError != std::errc::not_a_directory) {
        // Unreadable but maybe intact: never replaced. Values written meanwhile wait in memory for it.
        if (!reportedUnreadable_)
            engine::logError("SecurePrefs: cannot read the key file '" + file.string() + "' (" +
                             readError.message() +
                             "); it is left as it is, and secure values are kept in memory only until it can be "
                             "read");
        // RetryKey can come through here many times; the flag keeps the error to one log line per
        // cipher.
        reportedUnreadable_ = true;
        return;
    }
    randombytes_buf(key_.data(), key_.size());
    // Set before the write, so a key that cannot be stored still serves this run.
    hasKey_ = true;
    writeKey();
}

void PrefsCipher::writeKey() {
    if (!engine::writeFileAtomic(folder_ / kKeyFileName,
                                 std::string_view(reinterpret_cast<const char*>(key_.data()), key_.size()), 0600))
        engine::logError("SecurePrefs: cannot write the key file in '" + folder_.string() +
                         "'; secure values written now will not read back after a restart");
}

// One opened value is enough to accept the key, and so is having none to try: 0 sealed gives true,
// 3 sealed with 1 opened gives true, 3 sealed with 0 opened gives false. The answer is kept in
// opensStored_, so later calls do not look at the store again.
bool PrefsCipher::OpensStoredValues(const engine::SettingsStore& store) {
    if (opensStored_) return *opensStored_;
    int sealed = 0, opened = 0;
    for (const auto& [name, value] : store.values()) {
        const std::string* text = std::get_if<std::string>(&value);
        // Values sealed by this cipher would open in any case and could hide that the older ones
        // do not.
        if (!text || !text->starts_with(kFormatTag) || sealedHere_.contains(name)) continue;
        ++sealed;
        if (auto plain = Open(name, *text)) {
            sodium_memzero(plain->data(), plain->size());
            ++opened;
        }
    }
    opensStored_ = sealed == 0 || opened > 0;
    if (!*opensStored_)
        engine::logWarning("SecurePrefs: the key in '" + (folder_ / kKeyFileName).string() + "' does not open the " +
                           std::to_string(sealed) +
                           " stored secure values; they read as defaults and are kept as they are");
    return *opensStored_;
}

void PrefsCipher::Hold(std::string_view name, std::string_view plain) {
    auto it = held_.find(name);
    if (it == held_.end())
        held_.emplace(std::string(name), std::string(plain));
    else
        it->second = std::string(plain);
}

// Null means nothing is held, which differs from a held empty string. The pointer is good until
// TakeHeld empties the map or the cipher is destroyed.
const std::string* PrefsCipher::Held(std::string_view name) const {
    auto it = held_.find(name);
    return it == held_.end() ? nullptr : &it->second;
}

std::map<std::string, std::string, std::less<>> PrefsCipher::TakeHeld() { return std::exchange(held_, {}); }

// A keyed BLAKE2b hash of the context, a zero byte and the name. Changing the context, the
// separator or their order changes every subkey, and values already stored would no longer open.
PrefsCipher::Key PrefsCipher::subkeyFor(std::string_view name) const {
    std::vector<unsigned char> input(kSubkeyContext.begin(), kSubkeyContext.end());
    input.push_back(0);
    input.insert(input.end(), name.begin(), name.end());
    Key sub{};
    crypto_generichash(sub.data(), sub.size(), input.data(), input.size(), key_.data(), key_.size());
    return sub;
}

std::string PrefsCipher::Seal(std::string_view name, std::string_view plain) {
    sealedHere_.emplace(name);
    Key sub = subkeyFor(name);
    // Layout is nonce (24 bytes), then MAC (16), then the encrypted text, so 5 plain bytes make a
    // box of 45. Open relies on the same order.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    unsigned char* nonce = box.data();
    // A nonce must not repeat under one subkey, so each call draws a new one; sealing the same
    // value twice gives different text.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce, sub.data());
    sodium_memzero(sub.data(), sub.size());

    std::string text(sodium_base64_encoded_len(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts the closing NUL: 45 bytes need 61 characters, of which 60 are
    // kept.
    text.resize(std::strlen(text.c_str()));
    return std::string(kFormatTag) + text;
}

std::optional<std::string> PrefsCipher::Open(std::string_view name, std::string_view sealed) const {
    if (!hasKey_ || !sealed.starts_with(kFormatTag)) return std::nullopt;
    sealed.remove_prefix(kFormatTag.size());
    // Room for the decoded bytes, rounded up: 60 characters give 48, enough for the 45 they hold.
    std::vector<unsigned char> box(sealed.size() / 4 * 3 + 3);
    size_t len = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder stops at the first character it cannot use without
    // failing, so the end is compared as well to refuse trailing text.
    if (sodium_base642bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, &len, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != sealed.data() + sealed.size())
        return std::nullopt;
    // Below 40 bytes the unsigned subtractions that follow would wrap to huge sizes. Exactly 40 is
    // a sealed empty string.
    if (len < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;

    const size_t cipherLen = len - crypto_secretbox_NONCEBYTES;
    std::string plain(cipherLen - crypto_secretbox_MACBYTES, '\0');
    Key sub = subkeyFor(name);
    int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                        box.data() + crypto_secretbox_NONCEBYTES, cipherLen, box.data(),
                                        sub.data());
    sodium_memzero(sub.data(), sub.size());
    if (rc != 0) return std::nullopt;
    return plain;
}
