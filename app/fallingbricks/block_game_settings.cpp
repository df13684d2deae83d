#include "fallingbricks/block_game_settings.h"

#include <string>

#include "engine/core/log.h"
#include "shell/secure_prefs.h"

namespace Drobix {

namespace {

// The stored int, or fallback (logged) when it lies below the lowest sound value.
int readAtLeast(const char* key, int fallback, int lowest, int highest = 1 << 30) {
    const int v = SecurePrefs::GetInt(key, fallback);
    if (v < lowest || v > highest) {
        engine::logWarning("BlockGameSettings: '" + std::string(key) + "' holds " + std::to_string(v) + "; reading " +
                           std::to_string(fallback));
        return fallback;
    }
    return v;
}

}  // namespace

int BlockGameSettings::GetGameMode() {
    return readAtLeast(kGameModeKey, GameMode::CLASSIC_MODE, GameMode::CLASSIC_MODE, GameMode::CHALLENGE_MODE);
}
void BlockGameSettings::SetGameMode(int mode) { SecurePrefs::SetInt(kGameModeKey, mode); }

int BlockGameSettings::GetDifficultyIndex() { return readAtLeast(kDifficultyKey, 1, 1); }
void BlockGameSettings::SetDifficultyIndex(int difficulty) { SecurePrefs::SetInt(kDifficultyKey, difficulty); }

int BlockGameSettings::GetHighScore() { return readAtLeast(kHighScoreKey, 0, 0); }
void BlockGameSettings::SetHighScore(int score) { SecurePrefs::SetInt(kHighScoreKey, score); }

int BlockGameSettings::GetHighLine() { return readAtLeast(kHighLineKey, 0, 0); }
void BlockGameSettings::SetHighLine(int lines) { SecurePrefs::SetInt(kHighLineKey, lines); }

}  // namespace Drobix
