#pragma once
// The sliding-tile game's rules around a level: what the end of a level leads to, what a solve unlocks, where
// the win dialog's Next goes, how a level button looks and where the level list scrolls. Plain functions with
// no engine types, so the screens stay wiring and look.
#include <algorithm>

namespace RilvoBall {

// ---- End of a level ----

// Whether the end of a level tries an interstitial: the play count ("levelRollPlayCount", already counting
// this level) above 2, or else an interstitial due by time. isDue is asked only when the count does not decide.
template <class IsDue>
bool WantsInterstitial(int rollPlayCount, IsDue&& isDue) {
    return rollPlayCount > 2 || isDue();
}

// A level end without an interstitial asks for a store rating from level 4 on (levels counted from 0).
inline bool WantsRating(int level) { return level > 3; }

// The unlocked level after solving level: one more when the solved level is the unlocked one, else unchanged.
inline int UnlockedAfterSolve(int level, int unlocked) { return level == unlocked ? level + 1 : unlocked; }

// Whether a solve of level names a level to continue with (every level but the last).
inline bool HasLevelAfter(int level, int levelCount) { return level + 1 != levelCount; }

// Where the win dialog's Next goes: the next level in the play scene, or the level selection after the last.
struct NextStep {
    bool toSelection = false;
    int level = 0;  // the level to play when !toSelection
};
inline NextStep NextAfterWin(int level, int levelCount) {
    if (level >= levelCount - 1) return {true, level};
    return {false, level + 1};
}

// The hint button is live when a rewarded ad is ready or the hint of this play is already earned.
inline bool HintButtonEnabled(bool rewardedReady, bool usedHint) { return rewardedReady || usedHint; }

// ---- Level selection ----

enum class LevelLook { Passed, Current, Locked };

struct LevelButtonState {
    LevelLook look = LevelLook::Locked;
    bool interactable = false;
    bool showNumber = false;     // the number label and the empty star marks
    bool showStarGroup = false;  // the group holding the earned stars
    int starsShown = 0;          // star marks 1..3 shown (stars above 3 show as 3)
};

// The button of level index when the unlocked level is unlocked and the level holds stars.
inline LevelButtonState LevelButtonFor(int index, int unlocked, int stars) {
    LevelButtonState s;
    s.look = index < unlocked ? LevelLook::Passed : index == unlocked ? LevelLook::Current : LevelLook::Locked;
    s.interactable = s.look != LevelLook::Locked;
    s.showNumber = s.interactable;
    s.showStarGroup = s.look == LevelLook::Passed;
    s.starsShown = std::clamp(stars, 0, 3);
    return s;
}

// The content's local y that puts a button at local y (negative, the list grows down from its top) in the middle
// of the viewport, clamped so the list neither leaves a gap above its first row nor scrolls past its last.
inline float ScrollYForLevel(float buttonLocalY, float viewportHeight, float contentHeight) {
    return std::clamp(-0.5f * viewportHeight - buttonLocalY, 0.f, std::max(0.f, contentHeight - viewportHeight));
}

// The index of the button to bring into view: the unlocked level clamped to the buttons there are.
inline int ScrollIndexForLevel(int unlocked, int buttonCount) {
    return std::clamp(unlocked, 0, std::max(0, buttonCount - 1));
}

}  // namespace RilvoBall
