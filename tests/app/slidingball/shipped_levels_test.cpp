// Every shipped sliding-tile level loads, meets every rule of the level check, and the solver reaches a
// connected board within its target; over the whole set, boards grow and the optimum rises.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "slidingball/ball_level_loader.h"
#include "slidingball/level_check.h"
#include "slidingball/slide_rules.h"

namespace {

using namespace RilvoBall;

// Loads from the shipped assets for the length of one test and then restores the previous root,
// which other tests in the same process rely on.
class BallShippedLevels : public ::testing::Test {
protected:
    BallShippedLevels() : old_(engine::assets::root()) { engine::assets::setRoot(QUARTET_SOURCE_ASSETS); }
    ~BallShippedLevels() override { engine::assets::setRoot(old_); }
    std::filesystem::path old_;
};

class BallShippedLevel : public BallShippedLevels, public ::testing::WithParamInterface<int> {};

TEST_P(BallShippedLevel, MeetsEveryRuleAndIsSolvedWithinItsTarget) {
    const int index = GetParam();
    // The loader picks the file by the number alone, so the mode given here doesn't matter; the
    // real one is read from the record.
    auto level = BallLevelLoader::LoadLevel("Classic", 0, index);
    ASSERT_TRUE(level) << BallLevelLoader::LevelPath(index);
    LevelReport r = CheckLevel(*level);
    // Reports each problem as a failure of its own, so one run lists all that is wrong with a
    // level.
    for (const auto& p : r.problems) ADD_FAILURE() << "Level_" << index << ": " << p;
    // Stops here when the level is unsolved or already connected, as there would be no slides to
    // replay.
    ASSERT_GE(r.solve.optimum, 1);
    // Only Classic levels are held to a move target.
    if (level->mode == LevelMode::Classic) {
        EXPECT_LE(r.solve.optimum, level->targetMove);
    }

    // The solver's slides, played on the record, connect the run.
    Level played = *level;
    std::vector<Cell> run;
    // Plays one slide at a time, so each check sees the board as the previous slide left it. Every
    // move must take a Normal tile one step into an empty cell, and the run may connect only after
    // the last slide; an earlier connection would mean that the solution is not the shortest.
    for (const SlideMove& m : r.solve.solution) {
        ASSERT_FALSE(TraceLevel(played, run)) << "connected before the last slide";
        const TileP* from = played.at(m.from);
        ASSERT_TRUE(from && from->type == TileType::Normal);
        ASSERT_TRUE(DirectionOf(m.to - m.from));
        ASSERT_EQ(played.at(m.to)->type, TileType::None);
        played = ApplySlides(played, {m});
    }
    EXPECT_TRUE(TraceLevel(played, run));
}

// The range leaves out its upper end, so the last level tested is levelCount - 1.
INSTANTIATE_TEST_SUITE_P(All, BallShippedLevel, ::testing::Range(0, BallConfig::levelCount),
                         [](const auto& info) { return "Level_" + std::to_string(info.param); });

TEST_F(BallShippedLevels, ExactlyTheCountGrowingInSizeAndDifficulty) {
    // The first number past the end must give nothing, which catches a level added without raising
    // the count.
    EXPECT_FALSE(BallLevelLoader::LoadLevel("Classic", 0, BallConfig::levelCount));
    std::vector<int> optimum, sizes;
    int starLevels = 0;
    for (int i = 0; i < BallConfig::levelCount; ++i) {
        auto level = BallLevelLoader::LoadLevel("Classic", 0, i);
        ASSERT_TRUE(level) << i;
        sizes.push_back(level->size);
        optimum.push_back(SolveLevel(*level, false).optimum);
        if (level->mode == LevelMode::Star) ++starLevels;
    }
    // Equal neighbours count as sorted, so several levels in a row may share a size.
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end())) << "boards never shrink";
    EXPECT_EQ(sizes.front(), 4);
    EXPECT_EQ(sizes.back(), 6);
    EXPECT_GE(starLevels, BallConfig::levelCount / 6);
    EXPECT_LE(starLevels, BallConfig::levelCount / 3);
    // Averages the levels from `from` up to but not including `to`, which must be the larger.
    auto mean = [&](int from, int to) {
        return double(std::accumulate(optimum.begin() + from, optimum.begin() + to, 0)) / double(to - from);
    };
    // Within each third of the set, the last levels must be harder on average than the first. With
    // 60 levels, say, part is 10, and levels 0 to 9 are compared with 10 to 19, then 20 to 29 with
    // 30 to 39, and 40 to 49 with 50 to 59. Difficulty may drop between thirds.
    const int n = BallConfig::levelCount, part = n / 6;
    EXPECT_EQ(optimum[0], 1) << "the first level takes one slide";
    EXPECT_LT(mean(0, part), mean(n / 3 - part, n / 3));
    EXPECT_LT(mean(n / 3, n / 3 + part), mean(2 * n / 3 - part, 2 * n / 3));
    EXPECT_LT(mean(2 * n / 3, 2 * n / 3 + part), mean(n - part, n));
    // Over the whole set, the closing levels must need more than five slides above the opening
    // ones on average.
    EXPECT_LT(mean(0, part) + 5, mean(n - part, n));
}

}  // namespace
