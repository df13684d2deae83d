#pragma once
// The falling-bricks game's choices and best results, ints kept through SecurePrefs (enciphered at rest), and
// the shipped challenge levels ("World_" + w + "/level_" + l) with their totals.
#include <optional>
#include <string>

#include "fallingbricks/challenge_level.h"

namespace Drobix {

class BlockGameSettings {
public:
    static constexpr const char* kGameModeKey = "game_mode";
    static constexpr const char* kDifficultyKey = "difficulty_index";
    static constexpr const char* kHighScoreKey = "high_score";
    static constexpr const char* kHighLineKey = "high_line";

    // The mode chosen on the falling-bricks home, CLASSIC_MODE when absent; a value that is no mode is logged
    // and reads as CLASSIC_MODE.
    static int GetGameMode();
    static void SetGameMode(int mode);
    // The classic start level, 1 when absent; a value below 1 is logged and reads as 1.
    static int GetDifficultyIndex();
    static void SetDifficultyIndex(int difficulty);
    // The best classic score, 0 when absent. A stored value that cannot be read, or a negative score, is
    // logged and reads as 0.
    static int GetHighScore();
    static void SetHighScore(int score);
    // The most rows of one classic game, 0 when absent; a negative value is logged and reads as 0.
    static int GetHighLine();
    static void SetHighLine(int lines);

    static std::string LevelPath(int world, int level);
    // The shipped level files of a world.
    static int GetLevelCount(int world);
    static int GetTotalLevelCount();
    // Stars of the levels up to the unlocked one, in the open worlds.
    static int GetTotalStars();
    // The level, or, when it is not shipped or not a level (logged), the first level of world 1; nullopt
    // (logged) when that one cannot be read either.
    static std::optional<ChallengeLevel> LoadLevelData(int world, int level);
};

}  // namespace Drobix
