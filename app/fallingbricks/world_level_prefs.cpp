/*
 * Keeps challenge progress as numbers under keys built from the world and level. Current and
 * unlocked positions go through SecurePrefs and read as at least 1, while stars go through
 * engine::Prefs and read as at least 0. The setters for the unlocked level and the stars read the
 * old value first, so replaying a level with a worse result loses nothing.
 */
#include "fallingbricks/world_level_prefs.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "shell/secure_prefs.h"

namespace Drobix {

namespace {

std::string w(const char* prefix, int world) { return prefix + std::to_string(world); }

// A stored number that must be 1 or more; a lower one is logged and reads as 1.
int atLeastOne(const std::string& key) {
    const int v = SecurePrefs::GetInt(key, 1);
    if (v >= 1) return v;
    engine::logWarning("WorldLevelPrefs: '" + key + "' holds " + std::to_string(v) + "; reading 1");
    return 1;
}

}  // namespace

int WorldLevelPrefs::GetCurrentWorld() { return atLeastOne("current_world"); }
void WorldLevelPrefs::SetCurrentWorld(int world) { SecurePrefs::SetInt("current_world", world); }
int WorldLevelPrefs::GetCurrentLevel(int world) { return atLeastOne(w("current_level_world_", world)); }
void WorldLevelPrefs::SetCurrentLevel(int world, int level) {
    SecurePrefs::SetInt(w("current_level_world_", world), level);
}
int WorldLevelPrefs::GetUnlockedWorld() { return atLeastOne("unlocked_world"); }
// Unlike SetUnlockedLevel, this writes the number as given, so a lower world replaces a higher
// one.
void WorldLevelPrefs::SetUnlockedWorld(int world) { SecurePrefs::SetInt("unlocked_world", world); }
int WorldLevelPrefs::GetUnlockedLevel(int world) { return atLeastOne(w("unlocked_level_world_", world)); }
void WorldLevelPrefs::SetUnlockedLevel(int world, int level) {
    SecurePrefs::SetInt(w("unlocked_level_world_", world), std::max(GetUnlockedLevel(world), level));
}

// World 2, level 15 gives "num_star_world_2level_15". There is no underscore before "level", and
// changing the spelling would orphan stars already stored.
std::string WorldLevelPrefs::StarKey(int world, int level) {
    return "num_star_world_" + std::to_string(world) + "level_" + std::to_string(level);
}
int WorldLevelPrefs::GetNumStar(int world, int level) {
    return std::max(0, engine::Prefs::GetInt(StarKey(world, level), 0));
}
void WorldLevelPrefs::SetNumStar(int world, int level, int stars) {
    engine::Prefs::SetInt(StarKey(world, level), std::max(GetNumStar(world, level), stars));
}

}  // namespace Drobix
