/*
 * Checks what BallProgress reads from and writes to the settings store, together with the exact
 * key strings it uses. The table-driven part seeds a store, reads the current unlocked level and
 * compares both the value and the log. The plain tests after it cover key formats, defaults on a
 * fresh store, overwriting and out-of-range values. BallProgress is handed no store, yet it sees
 * what goes into host.settings(), so a host has to exist before its getters and setters are
 * called. Each test has a host of its own, so no seed carries over to the next.
 */
#include "slidingball/ball_progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/null/test_host.h"

namespace {

using RilvoBall::BallProgress;

// One row of the table. The name also becomes the suffix of the generated test, so it must be
// unique and made of letters, digits or underscores.
struct Case {
    const char* name;
    std::function<void(engine::SettingsStore&)> store;
    int expected;
    const char* log;  // a line the read must write, or null for a quiet read
};

class BallProgressTest : public ::testing::TestWithParam<Case> {
protected:
    engine::TestHost host;
};

// The seed has to run before the read, because the mode and world stored by a row decide which key
// is looked up. A row without a log line also fails if the read succeeds but writes any message
// containing "BallProgress".
TEST_P(BallProgressTest, ReadsTheCurrentUnlockedLevel) {
    const Case& c = GetParam();
    c.store(host.settings());
    EXPECT_EQ(BallProgress::GetCurrentUnlockedLevel(), c.expected);
    if (c.log) {
        EXPECT_TRUE(host.logs().contains(c.log));
    } else {
        EXPECT_FALSE(host.logs().contains("BallProgress"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    StoredValues, BallProgressTest,
    ::testing::Values(
        Case{"Fresh", [](engine::SettingsStore&) {}, 0, nullptr},
        Case{"Stored", [](engine::SettingsStore& s) { s.setInt("unlocked_level_Classic_0", 37); }, 37, nullptr},
        Case{"AllSolved", [](engine::SettingsStore& s) { s.setInt("unlocked_level_Classic_0", 240); }, 240, nullptr},
        Case{"OtherModeOrWorldIsNotRead",
             [](engine::SettingsStore& s) {
                 // With no mode or world stored the key is unlocked_level_Classic_0, which is
                 // absent here, so neither 5 nor 6 may show up.
                 s.setInt("unlocked_level_Star_0", 5);
                 s.setInt("unlocked_level_Classic_1", 6);
             },
             0, nullptr},
        Case{"FollowsTheCurrentModeAndWorld",
             [](engine::SettingsStore& s) {
                 // Star and 2 lead to unlocked_level_Star_2 and its 8; the 30 under the default
                 // key must be ignored.
                 s.setString("currentMode", "Star");
                 s.setInt("currentWorld", 2);
                 s.setInt("unlocked_level_Star_2", 8);
                 s.setInt("unlocked_level_Classic_0", 30);
             },
             8, nullptr},
        Case{"Text", [](engine::SettingsStore& s) { s.setString("unlocked_level_Classic_0", "12"); }, 0,
             "'unlocked_level_Classic_0' does not hold a number"},
        Case{"Negative", [](engine::SettingsStore& s) { s.setInt("unlocked_level_Classic_0", -2); }, 0,
             "'unlocked_level_Classic_0' holds -2"},
        Case{"ModeNotText",
             [](engine::SettingsStore& s) {
                 // A mode of the wrong type is logged and replaced by Classic, so the read still
                 // goes on to find the 4.
                 s.setInt("currentMode", 1);
                 s.setInt("unlocked_level_Classic_0", 4);
             },
             4, "'currentMode' does not hold a mode name"},
        Case{"WorldNotANumber",
             [](engine::SettingsStore& s) {
                 // A fractional world is refused, not rounded: the world becomes 0 and the 4 comes
                 // from unlocked_level_Classic_0.
                 s.setFloat("currentWorld", 1.5f);
                 s.setInt("unlocked_level_Classic_0", 4);
             },
             4, "'currentWorld' does not hold a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// These strings are what saved progress is found by. Changing the format would leave progress
// already stored under the old keys unread.
TEST(BallProgressKeys, PlainReadableKeysWithTheDefaults) {
    engine::TestHost host;
    EXPECT_EQ(BallProgress::UnlockedLevelKey("Classic", 0), "unlocked_level_Classic_0");
    EXPECT_EQ(BallProgress::UnlockedLevelKey("Star", 12), "unlocked_level_Star_12");
    EXPECT_EQ(BallProgress::GetCurrentMode(), "Classic");
    EXPECT_EQ(BallProgress::GetCurrentWorld(), 0);
    EXPECT_FALSE(host.settings().hasKey("currentMode")) << "reading stores nothing";
}

}  // namespace

namespace {

using RilvoBall::BallProgress;

TEST(BallProgressKeys, StarsAndBestMovesPerModeWorldAndLevel) {
    EXPECT_EQ(BallProgress::NumStarKey("Classic", 0, 12), "num_star_Classic_0_12");
    EXPECT_EQ(BallProgress::BestMoveKey("Star", 2, 0), "best_move_Star_2_0");
}

TEST(BallProgressStore, FreshInstallThenWritesAsGiven) {
    engine::TestHost host;
    EXPECT_EQ(BallProgress::GetCurrentLevel(), 0);
    EXPECT_EQ(BallProgress::GetNumStar(0, 5), 0);
    // -1 means no record, which keeps it apart from a real move count.
    EXPECT_EQ(BallProgress::GetBestMove(), -1);

    // The level goes first because SetBestMove takes none: its 9 lands under the current level,
    // hence best_move_Classic_0_12 below.
    BallProgress::SetCurrentLevel(12);
    BallProgress::SetNumStar(0, 12, 3);
    BallProgress::SetBestMove(9);
    // The fallback -9 is never written here, so a missing key fails the check instead of matching
    // by chance.
    EXPECT_EQ(host.settings().getInt("currentLevel", -9), 12);
    EXPECT_EQ(host.settings().getInt("num_star_Classic_0_12", -9), 3);
    EXPECT_EQ(host.settings().getInt("best_move_Classic_0_12", -9), 9);
    EXPECT_EQ(BallProgress::GetBestMove(), 9);

    BallProgress::SetNumStar(0, 12, 1);
    EXPECT_EQ(BallProgress::GetNumStar(0, 12), 1) << "a lower result replaces the stored one";
    BallProgress::SetUnlockedLevel("Classic", 0, 30);
    BallProgress::SetCurrentUnlockedLevel(4);
    EXPECT_EQ(BallProgress::GetCurrentUnlockedLevel(), 4) << "no comparison with what was stored";

    host.settings().setString("currentMode", "Star");
    EXPECT_EQ(BallProgress::GetNumStar(0, 12), 0) << "another mode has keys of its own";
    EXPECT_EQ(BallProgress::GetBestMove(), -1);

    BallProgress::SetContinuePlayMode("Classic");
    BallProgress::SetContinuePlayWorld(0);
    BallProgress::SetContinuePlayLevel(13);
    EXPECT_EQ(host.settings().getString("continue_play_mode", ""), "Classic");
    EXPECT_EQ(host.settings().getInt("continue_play_level", -1), 13);
}

TEST(BallProgressStore, OutOfRangeValuesReadAsTheDefault) {
    engine::TestHost host;
    // Bad values are logged and replaced by the default, not clamped: 7 stars read as 0, not 3,
    // and a best of 0 reads as -1. The current level 3 makes GetBestMove look at the key seeded
    // here.
    host.settings().setInt("num_star_Classic_0_3", 7);
    host.settings().setInt("currentLevel", 3);
    host.settings().setInt("best_move_Classic_0_3", 0);
    EXPECT_EQ(BallProgress::GetNumStar(0, 3), 0);
    EXPECT_EQ(BallProgress::GetBestMove(), -1);
    EXPECT_TRUE(host.logs().contains("'num_star_Classic_0_3' holds 7"));
    EXPECT_TRUE(host.logs().contains("'best_move_Classic_0_3' holds 0"));
}

}  // namespace
