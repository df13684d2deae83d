/*
 * Stores the game's progress as separate integers and strings, and checks them on the way out
 * rather than on the way in. Integer reads go through readInt, which replaces an unusable value
 * with the caller's default. The methods without a mode or world parameter look up the current
 * ones on every call, so the current level, world and mode must be right before stars or best
 * moves are read or written.
 */
#include "slidingball/ball_progress.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace RilvoBall {

namespace {

// The stored int, or def when the key is absent. A value of another type, or one outside [minimum, maximum], is
// logged and reads as def: the store answers a read of another type with the default, which two defaults tell
// apart.
int readInt(const std::string& key, int def, int minimum, int maximum = INT_MAX) {
    if (!engine::Prefs::HasKey(key)) return def;
    // A real number answers both reads alike, so a stored 7 gives 7 and 7, while a value of
    // another type gives 0 and -1.
    int a = engine::Prefs::GetInt(key, 0);
    int b = engine::Prefs::GetInt(key, -1);
    if (a != b) {
        engine::logWarning("BallProgress: '" + key + "' does not hold a number; reading " + std::to_string(def));
        return def;
    }
    // The default itself is not held to this range, so a caller may use one outside it as a mark
    // for "no value".
    if (a < minimum || a > maximum) {
        engine::logWarning("BallProgress: '" + key + "' holds " + std::to_string(a) + "; reading " +
                           std::to_string(def));
        return def;
    }
    return a;
}

// For example "num_star_", Classic, world 0, level 4 gives "num_star_Classic_0_4".
std::string levelKey(const char* prefix, std::string_view mode, int world, int level) {
    return prefix + std::string(mode) + "_" + std::to_string(world) + "_" + std::to_string(level);
}

}  // namespace

std::string BallProgress::UnlockedLevelKey(std::string_view mode, int world) {
    return "unlocked_level_" + std::string(mode) + "_" + std::to_string(world);
}
std::string BallProgress::NumStarKey(std::string_view mode, int world, int level) {
    return levelKey("num_star_", mode, world, level);
}
std::string BallProgress::BestMoveKey(std::string_view mode, int world, int level) {
    return levelKey("best_move_", mode, world, level);
}

int BallProgress::GetCurrentLevel() { return readInt("currentLevel", 0, 0); }
void BallProgress::SetCurrentLevel(int level) { engine::Prefs::SetInt("currentLevel", level); }

int BallProgress::GetCurrentWorld() { return readInt("currentWorld", 0, 0); }

std::string BallProgress::GetCurrentMode() {
    const char* key = "currentMode";
    std::string mode = engine::Prefs::GetString(key, kDefaultMode);
    // The two-default test again, on strings: a value that is not a string gives back each default
    // in turn, and these differ.
    if (engine::Prefs::HasKey(key) && mode != engine::Prefs::GetString(key, "")) {
        engine::logWarning("BallProgress: 'currentMode' does not hold a mode name; reading Classic");
        return kDefaultMode;
    }
    return mode;
}

int BallProgress::GetUnlockedLevel(std::string_view mode, int world) {
    return readInt(UnlockedLevelKey(mode, world), 0, 0);
}
void BallProgress::SetUnlockedLevel(std::string_view mode, int world, int level) {
    engine::Prefs::SetInt(UnlockedLevelKey(mode, world), level);
}

int BallProgress::GetCurrentUnlockedLevel() { return GetUnlockedLevel(GetCurrentMode(), GetCurrentWorld()); }
void BallProgress::SetCurrentUnlockedLevel(int level) { SetUnlockedLevel(GetCurrentMode(), GetCurrentWorld(), level); }

int BallProgress::GetNumStar(int world, int level) { return readInt(NumStarKey(GetCurrentMode(), world, level), 0, 0, 3); }
// The count is written as given; GetNumStar reads anything outside 0 to 3 as 0.
void BallProgress::SetNumStar(int world, int level, int stars) {
    engine::Prefs::SetInt(NumStarKey(GetCurrentMode(), world, level), stars);
}

int BallProgress::GetBestMove() {
    // The minimum is 1, so a stored 0 also reads as -1, never solved.
    return readInt(BestMoveKey(GetCurrentMode(), GetCurrentWorld(), GetCurrentLevel()), -1, 1);
}
void BallProgress::SetBestMove(int moves) {
    // The key is made from the level current at this moment, so the current level must not move on
    // before the result is stored.
    engine::Prefs::SetInt(BestMoveKey(GetCurrentMode(), GetCurrentWorld(), GetCurrentLevel()), moves);
}

void BallProgress::SetContinuePlayMode(std::string_view mode) { engine::Prefs::SetString("continue_play_mode", mode); }
void BallProgress::SetContinuePlayWorld(int world) { engine::Prefs::SetInt("continue_play_world", world); }
void BallProgress::SetContinuePlayLevel(int level) { engine::Prefs::SetInt("continue_play_level", level); }

}  // namespace RilvoBall
