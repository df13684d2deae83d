#pragma once
// The typed key-value store that keeps the player's progress: one file, loaded at construction, written
// atomically. Each key holds one value (int, 32-bit float or string); a set with another type replaces it; a
// read as another type returns the default. Values come back exactly (strings byte for byte, floats bit for bit).
// Main thread only.
#include "engine/storage/prefs.h"
#include "engine/storage/settings_format.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    // Seconds an unsaved change waits before tick() writes it.
    static constexpr double kAutosaveDelay = 1.0;
    // Where the app keeps its settings: "settings.dat" in dataFolder().
    static std::filesystem::path defaultFile();

    // Loads the file if present. A corrupt, truncated or newer-format file is moved aside
    // ("<name>.corrupt-<timestamp>"), logged as an error naming where it went, and the store starts empty. A file
    // that is there but cannot be read (permission denied, an I/O error), or a damaged one that cannot be moved
    // aside, is left untouched: the store starts empty and read-only (see save). Leftover temporary files of an
    // interrupted save are removed.
    explicit SettingsStore(std::filesystem::path file);
    // Saves unsaved changes; uninstalls itself from Prefs.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, const std::string& def = "") const;

    // An empty key is refused with a warning. Setting the value a key already holds changes nothing.
    void setInt(std::string_view key, int v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every value now, atomically. On failure: returns false, logs, and keeps the values and the dirty flag.
    // A read-only store never writes: it returns false with a log line, so that the file it could not read keeps
    // the player's data for a later run.
    bool save();
    // Once per frame with the real (unscaled, monotonic) time: saves when unsaved changes are at least
    // kAutosaveDelay old. After a failed save it retries later, waiting longer each time (up to a minute).
    void tick(double realNow);
    // Real seconds until tick() would write (0: the next tick must see the change); infinity when clean.
    double secondsUntilSave(double realNow) const;

    bool dirty() const { return dirty_; }
    // True when the file could not be read at start and is kept as it was.
    bool readOnly() const { return readOnly_; }
    size_t size() const { return values_.size(); }
    const SettingsMap& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    void put(std::string_view key, SettingsValue v);
    void markDirty();
    template <typename T>
    const T* find(std::string_view key) const;

    std::filesystem::path file_;
    SettingsMap values_;
    bool dirty_ = false;
    bool readOnly_ = false;
    bool reportedReadOnly_ = false;
    std::optional<double> dirtySince_;  // first tick() that saw the unsaved change
    double retryDelay_ = kAutosaveDelay;
};

}  // namespace engine
