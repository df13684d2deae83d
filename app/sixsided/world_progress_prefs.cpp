/*
 * Reads and writes one integer per world through SecurePrefs under a shared key builder, and keeps
 * a level below 1 from reaching a caller.
 */
#include "sixsided/world_progress_prefs.h"

#include "engine/core/log.h"
#include "shell/secure_prefs.h"

namespace HivoPuzzle {

std::string WorldProgressPrefs::UnlockedLevelKey(int world) {
    return kUnlockedLevelPrefix + std::to_string(world);
}

int WorldProgressPrefs::GetUnlockedLevel(int world) {
    const std::string key = UnlockedLevelKey(world);
    int level = SecurePrefs::GetInt(key, 1);
    if (level < 1) {
        engine::logWarning("WorldProgressPrefs: '" + key + "' holds level " + std::to_string(level) +
                           "; reading level 1");
        // The stored value stays as it is, so each read logs again until SetUnlockedLevel replaces
        // it.
        return 1;
    }
    return level;
}

void WorldProgressPrefs::SetUnlockedLevel(int world, int level) {
    SecurePrefs::SetInt(UnlockedLevelKey(world), level);
}

}  // namespace HivoPuzzle
