/*
 * Reads and writes typed settings through Prefs, sealing the text with a cipher tied to the
 * store's folder while encryptValues is on. Ints and bools pass through readIntText, floats
 * through the string calls, and all of these end in writeSealed and readSealed when sealing is on.
 * Doubles go to Prefs directly. While the cipher has no key, sealed writes are held in its memory,
 * where HasKey and readSealed look for them, and Save moves them to the store once the key can be
 * read.
 */
#include "shell/secure_prefs.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings_store.h"
#include "shell/number_text.h"
#include "shell/prefs_cipher.h"

using engine::Prefs;

bool SecurePrefs::encryptValues = true;

namespace {

// Looked up on each call from the store in force, so a change of store also changes the cipher's
// folder. Null means that no store is installed.
PrefsCipher* cipher() {
    engine::SettingsStore* store = Prefs::current();
    if (!store) return nullptr;
    return &PrefsCipher::ForFolder(store->file().parent_path());
}

void unreadable(std::string_view key, std::string_view what) {
    engine::logWarning("SecurePrefs: the value of '" + std::string(key) + "' " + std::string(what) +
                       "; the default is used");
}

}  // namespace

bool SecurePrefs::HasKey(std::string_view key) {
    if (Prefs::HasKey(key)) return true;
    // Values held in memory live in a cipher made already; an absent key must not make one.
    engine::SettingsStore* store = Prefs::current();
    PrefsCipher* c = encryptValues && store ? PrefsCipher::Existing(store->file().parent_path()) : nullptr;
    return c && c->Held(key);
}

void SecurePrefs::Save() {
    // Values held while the key file could not be read are sealed once it can be.
    PrefsCipher* c = cipher();
    // RetryKey is tried only while the key is missing. If it fails, the held values stay in memory
    // and the Prefs::Save below still stores everything else.
    if (c && !c->HasKey() && c->RetryKey()) {
        // Must come before Prefs::Save, or the values just taken out of memory would miss this
        // save.
        for (auto& [key, plain] : c->TakeHeld()) Prefs::SetString(key, c->Seal(key, plain));
        engine::logInfo("SecurePrefs: the key file is readable again; the values kept in memory are stored");
    }
    Prefs::Save();
}

bool SecurePrefs::readSealed(std::string_view key, std::string& out) {
    PrefsCipher* c = cipher();
    if (!c) return false;
    // A held value is looked at first because it was written later than whatever sealed text the
    // store still has under the same key.
    if (const std::string* held = c->Held(key)) {
        out = *held;
        return true;
    }
    if (!c->HasKey()) return false;  // logged once by the cipher
    auto plain = c->Open(key, Prefs::GetString(key));
    if (!plain) {
        // A key that opens none of the stored values says so once, for all of them.
        if (c->OpensStoredValues(*Prefs::current())) unreadable(key, "does not decipher");
        return false;
    }
    out = std::move(*plain);
    return true;
}

void SecurePrefs::writeSealed(std::string_view key, std::string_view plain) {
    PrefsCipher* c = cipher();
    if (!c) {
        Prefs::SetString(key, plain);  // no store installed: the facade drops it with its own warning
        return;
    }
    if (!c->HasKey()) {
        c->Hold(key, plain);  // nothing enciphered is written until the key file can be read
        return;
    }
    Prefs::SetString(key, c->Seal(key, plain));
}

// Leaves out unchanged when it returns false, so callers fall back to their own default. With
// sealing off the number comes from the int slot, not from text, and the call succeeds whatever is
// stored.
bool SecurePrefs::readIntText(std::string_view key, int& out) {
    if (!encryptValues) {
        out = Prefs::GetInt(key);
        return true;
    }
    std::string text;
    if (!readSealed(key, text)) return false;
    auto v = NumberText::ToInt(text);
    if (!v) {
        unreadable(key, "is not an integer");
        return false;
    }
    out = *v;
    return true;
}

void SecurePrefs::SetInt(std::string_view key, int value) {
    if (encryptValues)
        writeSealed(key, NumberText::FromInt(value));
    else
        Prefs::SetInt(key, value);
}

int SecurePrefs::GetInt(std::string_view key, int defaultValue) {
    // Checked first so that an absent key yields the default quietly, without the warning that
    // unreadable text causes.
    if (!HasKey(key)) return defaultValue;
    int v = 0;
    return readIntText(key, v) ? v : defaultValue;
}

void SecurePrefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool SecurePrefs::GetBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key)) return defaultValue;
    int v = 0;
    // A stored 2 reads as false, not as the default; the default is for an absent or unreadable
    // value.
    return readIntText(key, v) ? v == 1 : defaultValue;
}

void SecurePrefs::SetString(std::string_view key, std::string_view value) {
    if (encryptValues)
        writeSealed(key, value);
    else
        Prefs::SetString(key, value);
}

std::string SecurePrefs::GetString(std::string_view key, const std::string& defaultValue) {
    if (!HasKey(key)) return defaultValue;
    if (!encryptValues) return Prefs::GetString(key, defaultValue);
    std::string text;
    return readSealed(key, text) ? text : defaultValue;
}

// Goes through SetString, so encryptValues decides whether the text is sealed; the float never
// uses a numeric slot of its own.
void SecurePrefs::SetFloat(std::string_view key, float value) { SetString(key, NumberText::FromFloat(value)); }

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    if (!HasKey(key)) return defaultValue;
    // The default travels as text, so a value that cannot be opened comes back as the default's
    // own text and parses to it again. The warning below is then left for text that opened but is
    // not a number.
    std::string text = GetString(key, NumberText::FromFloat(defaultValue));
    auto v = NumberText::ToFloat(text);
    if (!v) {
        unreadable(key, "is not a number");
        return defaultValue;
    }
    return *v;
}

// Bypasses writeSealed, so a double is written to the store even while the cipher has no key.
// GetDouble has to read from Prefs in the same way.
void SecurePrefs::SetDouble(std::string_view key, double value) {
    Prefs::SetString(key, NumberText::FromDouble(value));
}

double SecurePrefs::GetDouble(std::string_view key, double defaultValue) {
    if (!HasKey(key)) return defaultValue;
    std::string text = Prefs::GetString(key, NumberText::FromDouble(defaultValue));
    if (text.empty()) return 0.0;
    auto v = NumberText::ToDouble(text);
    if (!v) {
        unreadable(key, "is not a number");
        return defaultValue;
    }
    return *v;
}
