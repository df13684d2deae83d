/*
 * Forwards the static Prefs calls to one SettingsStore held in a file-wide pointer that does not
 * own it. Reads test the pointer themselves and fall back to the caller's default, while writes go
 * through a shared helper that may warn. A store that is still installed when it is destroyed
 * clears the pointer itself.
 */
#include "engine/storage/prefs.h"

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

namespace engine {

namespace {
SettingsStore* gStore = nullptr;
bool gWarned = false;

// Deletes and Save count as writes here, so any of them can use up the single warning.
SettingsStore* writable() {
    if (!gStore && !gWarned) {
        gWarned = true;
        logWarning("Prefs: no settings store installed; writes are dropped");
    }
    return gStore;
}
}  // namespace

void Prefs::setCurrent(SettingsStore* store) {
    gStore = store;
    // Re-arms the warning even when the new store is null.
    gWarned = false;
}

SettingsStore* Prefs::current() { return gStore; }

int Prefs::GetInt(std::string_view key, int def) { return gStore ? gStore->getInt(key, def) : def; }
float Prefs::GetFloat(std::string_view key, float def) { return gStore ? gStore->getFloat(key, def) : def; }
std::string Prefs::GetString(std::string_view key, const std::string& def) {
    return gStore ? gStore->getString(key, def) : def;
}
bool Prefs::HasKey(std::string_view key) { return gStore && gStore->hasKey(key); }

void Prefs::SetInt(std::string_view key, int v) {
    if (auto* s = writable()) s->setInt(key, v);
}
void Prefs::SetFloat(std::string_view key, float v) {
    if (auto* s = writable()) s->setFloat(key, v);
}
void Prefs::SetString(std::string_view key, std::string_view v) {
    if (auto* s = writable()) s->setString(key, v);
}
void Prefs::DeleteKey(std::string_view key) {
    if (auto* s = writable()) s->deleteKey(key);
}
void Prefs::DeleteAll() {
    if (auto* s = writable()) s->deleteAll();
}
void Prefs::Save() {
    if (auto* s = writable()) s->save();
}

}  // namespace engine
