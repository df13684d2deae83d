// The rules around a level's end, as tables.
#include <gtest/gtest.h>

#include "slidingball/level_flow.h"

namespace {

using namespace RilvoBall;

// From a count of 3 on, the interstitial is wanted whatever the clock says; below that the clock
// decides. Count 3 with nothing due still wants one, while count 2 does not.
TEST(LevelEndRule, TheCountDecidesBeforeTheClock) {
    struct Case {
        int count;
        bool due;
        bool wants;
        bool clockAsked;
    } cases[] = {
        {1, false, false, true}, {2, false, false, true}, {3, false, true, false},
        {1, true, true, true},   {7, true, true, false},
    };
    for (const Case& c : cases) {
        bool asked = false;
        // The clock is passed as a callback that records its use, which proves that it is not
        // consulted once the count has decided.
        EXPECT_EQ(WantsInterstitial(c.count, [&] { asked = true; return c.due; }), c.wants) << c.count;
        EXPECT_EQ(asked, c.clockAsked) << c.count;
    }
}

// Levels count from 0, so the fifth is index 4.
TEST(LevelEndRule, RatingFromTheFifthLevelOn) {
    for (int level : {0, 1, 2, 3}) EXPECT_FALSE(WantsRating(level)) << level;
    for (int level : {4, 5, 239}) EXPECT_TRUE(WantsRating(level)) << level;
}

// The arguments are the solved level and the unlocked one. Solving 239 of 240 gives 240, one past
// the last index, which stands for every level passed.
TEST(LevelEndRule, OnlyTheUnlockedLevelUnlocksTheNext) {
    EXPECT_EQ(UnlockedAfterSolve(0, 0), 1);
    EXPECT_EQ(UnlockedAfterSolve(5, 5), 6);
    EXPECT_EQ(UnlockedAfterSolve(2, 5), 5);
    EXPECT_EQ(UnlockedAfterSolve(239, 239), 240);
    EXPECT_TRUE(HasLevelAfter(238, 240));
    EXPECT_FALSE(HasLevelAfter(239, 240));
}

// An index beyond the list, such as 400, also leads back to the selection.
TEST(LevelEndRule, NextGoesOnOrBackToTheList) {
    EXPECT_FALSE(NextAfterWin(0, 240).toSelection);
    EXPECT_EQ(NextAfterWin(0, 240).level, 1);
    EXPECT_EQ(NextAfterWin(238, 240).level, 239);
    EXPECT_TRUE(NextAfterWin(239, 240).toSelection);
    EXPECT_TRUE(NextAfterWin(400, 240).toSelection);
}

TEST(HintButtonRule, LiveWithAnAdOrAnEarnedHint) {
    EXPECT_FALSE(HintButtonEnabled(false, false));
    EXPECT_TRUE(HintButtonEnabled(true, false));
    EXPECT_TRUE(HintButtonEnabled(false, true));
    EXPECT_TRUE(HintButtonEnabled(true, true));
}

}  // namespace
