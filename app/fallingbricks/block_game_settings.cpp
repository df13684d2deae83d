/*
 * Keeps the player's choices and records as stored ints, and works out level paths, counts and
 * star totals. The getters go through readAtLeast, so an unsound value is replaced on reading; the
 * setters store what they are given. Worlds and levels are numbered from 1, and LoadLevelData
 * turns such a pair into a parsed ChallengeLevel.
 */
#include "fallingbricks/block_game_settings.h"

#include <string>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "fallingbricks/block_game_tables.h"
#include "fallingbricks/world_level_prefs.h"
#include "shell/secure_prefs.h"

namespace Drobix {

namespace {

// The stored int, or fallback (logged) when it lies below the lowest sound value.
int readAtLeast(const char* key, int fallback, int lowest, int highest = 1 << 30) {
    const int v = SecurePrefs::GetInt(key, fallback);
    // The upper bound matters for the game mode, where a stored 2 reads as 0. The other getters
    // keep the default bound of 1 << 30.
    if (v < lowest || v > highest) {
        engine::logWarning("BlockGameSettings: '" + std::string(key) + "' holds " + std::to_string(v) + "; reading " +
                           std::to_string(fallback));
        return fallback;
    }
    return v;
}

}  // namespace

int BlockGameSettings::GetGameMode() {
    return readAtLeast(kGameModeKey, 0, 0, 1);
}
void BlockGameSettings::SetGameMode(int mode) { SecurePrefs::SetInt(kGameModeKey, mode); }

int BlockGameSettings::GetDifficultyIndex() { return readAtLeast(kDifficultyKey, 1, 1); }
void BlockGameSettings::SetDifficultyIndex(int difficulty) { SecurePrefs::SetInt(kDifficultyKey, difficulty); }

int BlockGameSettings::GetHighScore() { return readAtLeast(kHighScoreKey, 0, 0); }
void BlockGameSettings::SetHighScore(int score) { SecurePrefs::SetInt(kHighScoreKey, score); }

int BlockGameSettings::GetHighLine() { return readAtLeast(kHighLineKey, 0, 0); }
void BlockGameSettings::SetHighLine(int lines) { SecurePrefs::SetInt(kHighLineKey, lines); }

std::string BlockGameSettings::LevelPath(int world, int level) {
    return "World_" + std::to_string(world) + "/level_" + std::to_string(level);
}

int BlockGameSettings::GetLevelCount(int world) { return engine::assets::count("World_" + std::to_string(world)); }

int BlockGameSettings::GetTotalLevelCount() {
    int n = 0;
    for (int w = 1; w <= BlockGameTables::NUM_WORLD; ++w) n += GetLevelCount(w);
    return n;
}

int BlockGameSettings::GetTotalStars() {
    int stars = 0;
    // Both caps keep the loops on what is shipped: with 5 worlds unlocked and NUM_WORLD 4, worlds
    // 1 to 4 are summed, and an unlocked level past the world's file count adds nothing.
    const int worlds = std::min(WorldLevelPrefs::GetUnlockedWorld(), BlockGameTables::NUM_WORLD);
    for (int w = 1; w <= worlds; ++w) {
        const int last = std::min(WorldLevelPrefs::GetUnlockedLevel(w), GetLevelCount(w));
        for (int l = 1; l <= last; ++l) stars += WorldLevelPrefs::GetNumStar(w, l);
    }
    return stars;
}

std::optional<ChallengeLevel> BlockGameSettings::LoadLevelData(int world, int level) {
    // The first path that parses wins. A file that cannot be read is passed over without its own
    // log entry, while one that fails to parse is logged with the reason.
    for (const std::string& path : {LevelPath(world, level), LevelPath(1, 1)}) {
        std::optional<std::string> text = engine::assets::readText(path);
        if (!text) continue;
        std::string error;
        if (std::optional<ChallengeLevel> l = ParseChallengeLevel(*text, error)) return l;
        engine::logError("BlockGameSettings: level '" + path + "' is refused: " + error);
    }
    engine::logError("BlockGameSettings: no level for world " + std::to_string(world) + " level " +
                     std::to_string(level) + ", nor the first one");
    return std::nullopt;
}

}  // namespace Drobix
