#pragma once
// The rules of a level's end, as plain values: what the progress becomes, how long the board's fade takes, which
// advertisement step follows, and where "next" leads.
#include <optional>

namespace HivoPuzzle::LevelEnd {

// The world's new unlocked level after completing level with unlocked stored; nullopt when it stays (an older
// level was completed). There is no cap at the world's level count.
std::optional<int> UnlockAfterCompleting(int unlocked, int level);

// Seconds from the completed board to the level-end step: 0.03 s per fading tile plus 0.7 s.
float CompleteDelaySeconds(int tileCount);

// The level end tries an interstitial when the completions since the last one are above 2, or else when one
// is due by the pacing rule. dueNow is asked only when the counter alone does not decide.
template <class DueFn>
bool ShouldTryInterstitial(int playCount, DueFn dueNow) {
    return playCount > 2 || dueNow();
}

// Without an interstitial, levels from 4 on ask for a store rating.
inline bool ShouldAskRating(int level) { return level >= 4; }

// Seconds of real time the complete dialog waits for an interstitial that was shown to report its close.
inline constexpr double kInterstitialWaitSeconds = 5.0;

// Where "next" leads: level selection after the world's last level, else the next level's game.
struct NextStep {
    int scene;  // 2 level selection, 3 game
    int level;  // the level to play (unchanged for level selection)
};
NextStep NextAfter(int level, int levelCount);

}  // namespace HivoPuzzle::LevelEnd
