// The sliding-tile level tool: its plan across the set and what it makes from a seed.
#include "generator.h"

#include <gtest/gtest.h>

#include "slidingball/level_check.h"

namespace {

using namespace RilvoBall;

// The 240 levels fall into sizes 4, 5 and 6, with the first step at index 80. Indexes start at 0,
// so the fifth level is index 4 and is a Star level, while index 5 is Classic again.
TEST(BallGenPlan, SizesInThirdsStarsEveryFifthOptimumRising) {
    EXPECT_EQ(ballgen::PlanFor(0).size, 4);
    EXPECT_EQ(ballgen::PlanFor(79).size, 4);
    EXPECT_EQ(ballgen::PlanFor(80).size, 5);
    EXPECT_EQ(ballgen::PlanFor(239).size, 6);
    EXPECT_EQ(ballgen::PlanFor(4).mode, LevelMode::Star);
    EXPECT_EQ(ballgen::PlanFor(5).mode, LevelMode::Classic);
    EXPECT_EQ(ballgen::PlanFor(0).minOptimum, 1);
    EXPECT_EQ(ballgen::PlanFor(0).maxOptimum, 1);
    for (int i = 1; i < 240; ++i) {
        // The lowest optimum may drop where the board grows, so only neighbours of one size are
        // compared.
        if (ballgen::PlanFor(i).size != ballgen::PlanFor(i - 1).size) continue;
        EXPECT_GE(ballgen::PlanFor(i).minOptimum, ballgen::PlanFor(i - 1).minOptimum) << i;
    }
    EXPECT_GE(ballgen::TargetFor(8), 8);
    EXPECT_GT(ballgen::TargetFor(1), 1);
}

TEST(BallGen, TheSameSeedMakesTheSameLevelAndItPassesTheCheck) {
    for (int index : {0, 9, 100}) {
        ballgen::Plan plan = ballgen::PlanFor(index);
        auto a = ballgen::Generate(plan, 77);
        auto b = ballgen::Generate(plan, 77);
        ASSERT_TRUE(a && b) << index;
        EXPECT_EQ(LevelToJson(a->level), LevelToJson(b->level));
        EXPECT_EQ(a->level.size, plan.size);
        EXPECT_EQ(a->level.mode, plan.mode);
        // Both bounds are 1 for index 0, so that level must be solvable in exactly one move.
        EXPECT_GE(a->solve.optimum, plan.minOptimum);
        EXPECT_LE(a->solve.optimum, plan.maxOptimum);
        LevelReport r = CheckLevel(a->level);
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(r.problems.empty()) << index << ": " << r.problems.front();
    }
}

}  // namespace
