#pragma once
// The six-sided-piece game's progress: one number per world, the highest unlocked level, kept through
// SecurePrefs under "unlocked_level_world_" + world. The falling-bricks challenge raises the same key, so both
// games read one value.
#include <string>

namespace HivoPuzzle {

class WorldProgressPrefs {
public:
    static constexpr const char* kUnlockedLevelPrefix = "unlocked_level_world_";

    static std::string UnlockedLevelKey(int world);
    // The stored level, 1 when absent. A stored value that cannot be read, or a level below 1 (levels count
    // from 1), is logged and reads as 1.
    static int GetUnlockedLevel(int world);
    // Overwrites: callers pass only a higher level.
    static void SetUnlockedLevel(int world, int level);
};

}  // namespace HivoPuzzle
