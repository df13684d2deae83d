/*
 * Keeps the settings in memory and decides when they reach the disk. Construction fills the map
 * from the file or leaves it empty, in some cases read-only. Setters and deletes mark the store
 * dirty when they really change something; tick() notes when it first sees that and calls save()
 * once the delay has passed. A successful save clears the flag, the timer and any lengthened
 * delay, and the destructor makes one last attempt.
 */
#include "engine/storage/settings_store.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace engine {

namespace {
// Caps the doubling in tick(): after repeated failures the waits are 2, 4, 8, 16, 32 and then 60
// seconds.
constexpr double kMaxRetryDelay = 60.0;

bool sameValue(const SettingsValue& a, const SettingsValue& b) {
    // Must come first: std::get below throws when b holds another type.
    if (a.index() != b.index()) return false;
    // Bit comparison: NaN equals its own pattern, and -0 differs from +0.
    if (auto* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}
}  // namespace

std::filesystem::path SettingsStore::defaultFile() { return dataFolder() / "settings.dat"; }

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

SettingsStore::~SettingsStore() {
    // Clears the pointer only if it is this store, so another one installed in the meantime stays
    // in place.
    if (Prefs::current() == this) Prefs::setCurrent(nullptr);
    if (dirty_) save();
}

void SettingsStore::load() {
    removeStaleTemporaries(file_);
    std::error_code ec;
    auto bytes = readFile(file_, &ec);
    if (!bytes) {
        // Nothing of the player's is at the path: no file, or something that is not a file and that no save
        // could replace anyway.
        if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory ||
            ec == std::errc::is_a_directory || ec == std::errc::invalid_argument) {
            if (ec != std::errc::no_such_file_or_directory)
                logError("settings: cannot read '" + file_.string() + "', it is not a file (" + ec.message() +
                         "); starting empty");
            return;
        }
        // The content may be intact, so nothing may overwrite it. The flag is not cleared again
        // for the life of the store.
        readOnly_ = true;
        logError("settings: cannot read '" + file_.string() + "' (" + ec.message() +
                 "); it is left as it is, this run starts from defaults and saves nothing over it");
        return;
    }
    SettingsDecodeError error = SettingsDecodeError::None;
    std::string detail;
    auto decoded = decodeSettings(*bytes, &error, &detail);
    if (decoded) {
        values_ = std::move(*decoded);
        return;
    }
    // Once the damaged file is out of the way its path is free, so the store stays writable and
    // the next save creates a new file. A newer format version takes this route too, under the
    // same tag.
    if (auto aside = moveAside(file_, "corrupt")) {
        logError("settings: '" + file_.string() + "' refused (" + detail + "); moved to '" + aside->string() +
                 "'; starting from defaults");
        return;
    }
    readOnly_ = true;
    logError("settings: '" + file_.string() + "' refused (" + detail +
             ") and could not be moved aside; it is left as it is, this run starts from defaults and saves "
             "nothing over it");
}

template <typename T>
const T* SettingsStore::find(std::string_view key) const {
    auto it = values_.find(key);
    // std::get_if gives null for another type, so the getters treat a mismatch like a missing key,
    // although hasKey() still returns true. The pointer leads into the map and must not be kept
    // across a change to that entry.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int SettingsStore::getInt(std::string_view key, int def) const {
    auto* v = find<int32_t>(key);
    return v ? *v : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    auto* v = find<float>(key);
    return v ? *v : def;
}

std::string SettingsStore::getString(std::string_view key, const std::string& def) const {
    auto* v = find<std::string>(key);
    return v ? *v : def;
}

void SettingsStore::put(std::string_view key, SettingsValue v) {
    if (key.empty()) {
        logWarning("settings: refused a value with an empty key");
        return;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(v));
    } else {
        // Returning before markDirty() keeps code that sets the same value every frame from
        // causing writes. Setting float 1 over int 1 does count as a change, because the types
        // differ.
        if (sameValue(it->second, v)) return;
        it->second = std::move(v);
    }
    markDirty();
}

void SettingsStore::setInt(std::string_view key, int v) { put(key, int32_t(v)); }
void SettingsStore::setFloat(std::string_view key, float v) { put(key, v); }
void SettingsStore::setString(std::string_view key, std::string_view v) { put(key, std::string(v)); }

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    markDirty();
}

void SettingsStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    markDirty();
}

// Leaves dirtySince_ alone, so further changes do not postpone a pending save: with the first one
// seen at 10.0, another at 10.5 is still written at about 11.0.
void SettingsStore::markDirty() { dirty_ = true; }

bool SettingsStore::save() {
    if (readOnly_) {
        // Said plainly once; every later save of the run is refused the same way.
        log(reportedReadOnly_ ? LogLevel::Debug : LogLevel::Error,
            "settings: not saved: '" + file_.string() + "' could not be read at start and is kept as it was; " +
                std::to_string(values_.size()) + " values of this run live in memory only");
        reportedReadOnly_ = true;
        return false;
    }
    if (!writeFileAtomic(file_, encodeSettings(values_))) {
        logError("settings: save to '" + file_.string() + "' failed; " + std::to_string(values_.size()) +
                 " values kept in memory");
        return false;
    }
    // Reached only after a complete write; a failed one leaves the store dirty so that tick()
    // tries again.
    dirty_ = false;
    dirtySince_.reset();
    retryDelay_ = kAutosaveDelay;
    return true;
}

double SettingsStore::secondsUntilSave(double realNow) const {
    if (!dirty_) return std::numeric_limits<double>::infinity();
    if (!dirtySince_) return 0;
    return std::max(0.0, *dirtySince_ + retryDelay_ - realNow);
}

void SettingsStore::tick(double realNow) {
    if (!dirty_ || readOnly_) {
        dirtySince_.reset();
        return;
    }
    if (!dirtySince_) {
        // Setters receive no time, so the wait is counted from the first tick that finds the store
        // dirty.
        dirtySince_ = realNow;
        return;
    }
    if (realNow - *dirtySince_ < retryDelay_) return;
    if (!save()) {
        // Restarts the wait from the failure: a save that fails at 11.0 is tried again at 13.0,
        // and then at 17.0.
        dirtySince_ = realNow;
        retryDelay_ = std::min(retryDelay_ * 2, kMaxRetryDelay);
    }
}

}  // namespace engine
