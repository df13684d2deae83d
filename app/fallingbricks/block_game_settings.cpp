#include "fallingbricks/block_game_settings.h"

#include <string>

#include "engine/core/log.h"
#include "shell/secure_prefs.h"

namespace Drobix {

int BlockGameSettings::GetHighScore() {
    int score = SecurePrefs::GetInt(kHighScoreKey, 0);
    if (score < 0) {
        engine::logWarning("BlockGameSettings: 'high_score' holds " + std::to_string(score) + "; reading 0");
        return 0;
    }
    return score;
}

}  // namespace Drobix
