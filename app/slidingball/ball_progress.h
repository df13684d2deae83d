#pragma once
// The sliding-tile game's progress, in the engine's store as plain values under readable keys (not through
// SecurePrefs). Keys join a prefix with the mode name ("Classic" or "Star") and the game's 0-based numbers in
// decimal, separated by "_". Reads of a value of another type, or out of range, are logged and read as the
// default; writes happen at once, with no comparison against the stored value.
#include <string>
#include <string_view>

namespace RilvoBall {

class BallProgress {
public:
    static constexpr const char* kDefaultMode = "Classic";

    static std::string UnlockedLevelKey(std::string_view mode, int world);
    static std::string NumStarKey(std::string_view mode, int world, int level);
    static std::string BestMoveKey(std::string_view mode, int world, int level);

    // "currentLevel", 0 when absent.
    static int GetCurrentLevel();
    static void SetCurrentLevel(int level);
    // "currentWorld", 0 when absent; the game never writes it.
    static int GetCurrentWorld();
    // "currentMode", "Classic" when absent; the game never writes it.
    static std::string GetCurrentMode();
    // The highest level the player may play in that mode and world, 0 when absent.
    static int GetUnlockedLevel(std::string_view mode, int world);
    static void SetUnlockedLevel(std::string_view mode, int world, int level);
    // The same for the current mode and world.
    static int GetCurrentUnlockedLevel();
    static void SetCurrentUnlockedLevel(int level);
    // Stars of a level in the current mode, 0..3, 0 when absent.
    static int GetNumStar(int world, int level);
    static void SetNumStar(int world, int level, int stars);
    // Fewest moves that solved the current level (current mode and world), -1 when never solved.
    static int GetBestMove();
    static void SetBestMove(int moves);
    // Where to continue: written for the record, never read by the game.
    static void SetContinuePlayMode(std::string_view mode);
    static void SetContinuePlayWorld(int world);
    static void SetContinuePlayLevel(int level);
};

}  // namespace RilvoBall
