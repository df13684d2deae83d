#pragma once
// The challenge progress: the world and level on screen, the unlocked world and level of each world (through
// SecurePrefs; "unlocked_level_world_" + w is shared with the six-sided game), and the stars of each level (a
// plain int in the settings store). The unlocked level and the stars are only ever raised.
#include <string>

namespace Drobix {

class WorldLevelPrefs {
public:
    static int GetCurrentWorld();
    static void SetCurrentWorld(int world);
    static int GetCurrentLevel(int world);
    static void SetCurrentLevel(int world, int level);
    static int GetUnlockedWorld();
    static void SetUnlockedWorld(int world);
    static int GetUnlockedLevel(int world);
    // Stores the larger of the stored and the given level.
    static void SetUnlockedLevel(int world, int level);
    static int GetNumStar(int world, int level);
    // Stores the larger of the stored and the given stars.
    static void SetNumStar(int world, int level, int stars);

    static std::string StarKey(int world, int level);
};

}  // namespace Drobix
