/*
 * Computes level-end decisions from plain numbers, without touching stored state.
 */
#include "sixsided/level_end_rules.h"

namespace HivoPuzzle::LevelEnd {

std::optional<int> UnlockAfterCompleting(int unlocked, int level) {
    if (unlocked != level) return std::nullopt;
    return unlocked + 1;
}

// 20 tiles give 1.3 s; zero or fewer give 0.7 s.
float CompleteDelaySeconds(int tileCount) { return float(tileCount > 0 ? tileCount : 0) * 0.03f + 0.7f; }

NextStep NextAfter(int level, int levelCount) {
    if (level >= levelCount) return {2, level};
    return {3, level + 1};
}

}  // namespace HivoPuzzle::LevelEnd
