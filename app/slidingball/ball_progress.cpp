#include "slidingball/ball_progress.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace RilvoBall {

namespace {

// The stored int, or def when the key is absent. A value of another type, or one below minimum, is logged and
// reads as def: the store answers a read of another type with the default, which two defaults tell apart.
int readInt(const std::string& key, int def, int minimum) {
    if (!engine::Prefs::HasKey(key)) return def;
    int a = engine::Prefs::GetInt(key, 0);
    int b = engine::Prefs::GetInt(key, -1);
    if (a != b) {
        engine::logWarning("BallProgress: '" + key + "' does not hold a number; reading " + std::to_string(def));
        return def;
    }
    if (a < minimum) {
        engine::logWarning("BallProgress: '" + key + "' holds " + std::to_string(a) + "; reading " +
                           std::to_string(def));
        return def;
    }
    return a;
}

}  // namespace

std::string BallProgress::UnlockedLevelKey(std::string_view mode, int world) {
    return "unlocked_level_" + std::string(mode) + "_" + std::to_string(world);
}

int BallProgress::GetCurrentWorld() { return readInt("currentWorld", 0, 0); }

std::string BallProgress::GetCurrentMode() {
    const char* key = "currentMode";
    std::string mode = engine::Prefs::GetString(key, kDefaultMode);
    if (engine::Prefs::HasKey(key) && mode != engine::Prefs::GetString(key, "")) {
        engine::logWarning("BallProgress: 'currentMode' does not hold a mode name; reading Classic");
        return kDefaultMode;
    }
    return mode;
}

int BallProgress::GetUnlockedLevel(std::string_view mode, int world) {
    return readInt(UnlockedLevelKey(mode, world), 0, 0);
}

int BallProgress::GetCurrentUnlockedLevel() { return GetUnlockedLevel(GetCurrentMode(), GetCurrentWorld()); }

}  // namespace RilvoBall
