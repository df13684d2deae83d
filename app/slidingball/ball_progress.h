#pragma once
// The sliding-tile game's progress, in the engine's store as plain values under readable keys (not through
// SecurePrefs). Keys join a prefix with the mode name ("Classic" or "Star") and the game's 0-based numbers in
// decimal, separated by "_".
#include <string>
#include <string_view>

namespace RilvoBall {

class BallProgress {
public:
    static constexpr const char* kDefaultMode = "Classic";

    static std::string UnlockedLevelKey(std::string_view mode, int world);

    // "currentWorld", 0 when absent.
    static int GetCurrentWorld();
    // "currentMode", "Classic" when absent.
    static std::string GetCurrentMode();
    // The highest level the player may play in that mode and world, 0 when absent.
    static int GetUnlockedLevel(std::string_view mode, int world);
    // GetUnlockedLevel of the current mode and world.
    static int GetCurrentUnlockedLevel();
};

}  // namespace RilvoBall
