// Challenge levels: the parser on every malformed kind, the brick-list syntax, the shipped levels, the loader's
// fallback, and the stores of the challenge progress.
#include "fallingbricks/challenge_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/block_game_tables.h"
#include "fallingbricks/world_level_prefs.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"

namespace {

using namespace Drobix;
using Cells = std::set<std::pair<int, int>>;

// Comparing as sets leaves the order of the parsed cells out of the check, and a cell listed twice
// counts once.
Cells asSet(const std::vector<Rules::Cell>& cells) {
    Cells s;
    for (auto c : cells) s.insert({c.x, c.y});
    return s;
}

// One refused text. The name becomes the suffix of the test's name, so it has to be unique in the
// list and made of letters, digits or underscores. The reason is a fragment looked for in the
// error, not the whole message.
struct BadLevel {
    const char* name;
    const char* json;
    const char* reason;
};

class MalformedLevel : public ::testing::TestWithParam<BadLevel> {};

TEST_P(MalformedLevel, IsRefusedWithItsReason) {
    std::string error;
    EXPECT_FALSE(ParseChallengeLevel(GetParam().json, error).has_value());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// In the cases about one member the other two are well formed, so the error has to name the faulty
// one. TimeHuge is valid JSON, but 1e300 fits no int, so it must be refused rather than converted.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MalformedLevel,
    ::testing::Values(BadLevel{"NotJson", "{\"bricks\": ", "not a JSON object"},
                      BadLevel{"Array", "[1, 2]", "not a JSON object"},
                      BadLevel{"Empty", "", "not a JSON object"},
                      BadLevel{"NoBricks", "{\"time\": 60, \"difficulty\": 1}", "bricks"},
                      BadLevel{"BricksNotText", "{\"bricks\": 5, \"time\": 60, \"difficulty\": 1}", "bricks"},
                      BadLevel{"NoTime", "{\"bricks\": \"x\", \"difficulty\": 1}", "time"},
                      BadLevel{"TimeText", "{\"bricks\": \"x\", \"time\": \"60\", \"difficulty\": 1}", "time"},
                      BadLevel{"TimeHuge", "{\"bricks\": \"x\", \"time\": 1e300, \"difficulty\": 1}", "time"},
                      BadLevel{"NoDifficulty", "{\"bricks\": \"x\", \"time\": 60}", "difficulty"},
                      BadLevel{"DifficultyNull", "{\"bricks\": \"x\", \"time\": 60, \"difficulty\": null}",
                               "difficulty"}),
    [](const auto& info) { return std::string(info.param.name); });

// The time is written as 120.0 on purpose: a number with a decimal point is accepted for a
// whole-number member.
TEST(ChallengeLevel, AWholeLevelReadsItsThreeMembers) {
    std::string error;
    auto l = ParseChallengeLevel("{\"bricks\": \"x o\", \"time\": 120.0, \"difficulty\": 3}", error);
    ASSERT_TRUE(l.has_value()) << error;
    EXPECT_EQ(l->bricks, "x o");
    EXPECT_EQ(l->time, 120);
    EXPECT_EQ(l->difficulty, 3);
}

// The fraction is cut, not rounded: 60.9 gives 60 where rounding would give 61.
TEST(ChallengeLevel, AFractionalNumberReadsAsItsWholePart) {
    std::string error;
    auto l = ParseChallengeLevel("{\"bricks\": \"x\", \"time\": 60.9, \"difficulty\": 2.5}", error);
    ASSERT_TRUE(l.has_value()) << error;
    EXPECT_EQ(l->time, 60);
    EXPECT_EQ(l->difficulty, 2);
}

TEST(BrickList, LinesFromTheTopTokensFromTheLeft) {
    // Three lines: the first is row 2.
    EXPECT_EQ(asSet(ParseBrickPositions("x o . o x . x x")), (Cells{{0, 2}, {1, 1}, {0, 0}, {1, 0}}));
    // Each token takes one column, blank or not: the x, eight o and x are ten tokens, so the
    // second x lands in column 9.
    EXPECT_EQ(asSet(ParseBrickPositions("x o o o o o o o o x")), (Cells{{0, 0}, {9, 0}}));
    // Two dots make an empty row that still counts; a trailing dot lifts the level by one.
    EXPECT_EQ(asSet(ParseBrickPositions("x..x")), (Cells{{0, 2}, {0, 0}}));
    // Spaces around the dots change nothing; this is the same level as the line above.
    EXPECT_EQ(asSet(ParseBrickPositions("x . . x")), (Cells{{0, 2}, {0, 0}}));
    EXPECT_EQ(asSet(ParseBrickPositions("x .")), (Cells{{0, 1}}));
    // Only a lower-case x is a cell; runs of spaces and tabs cut tokens.
    EXPECT_EQ(asSet(ParseBrickPositions("  X o - 0 x\t\t x  ")), (Cells{{4, 0}, {5, 0}}));
    // Empty text is a valid list without cells, not an error.
    EXPECT_TRUE(ParseBrickPositions("").empty());
}

// The first line has twelve tokens: the x at columns 10 and 11 are dropped, while the one at
// column 0 stays. The row after the dot starts again at column 0. The count starts at -1 so that a
// parser that never wrote it would fail.
TEST(BrickList, CellsBeyondTheLastColumnAreDroppedAndCounted) {
    int dropped = -1;
    const auto cells = ParseBrickPositions("x o o o o o o o o o x x . x", &dropped);
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(asSet(cells), (Cells{{0, 1}, {0, 0}}));
}

// Points the asset root at the source assets for one test and puts the previous root back
// afterwards. The root and the cached key outlive a single test, so both are reset on the way in
// and on the way out. The host is a member, so it exists before the constructor's body runs and is
// still there during the destructor's.
class ChallengeLevels : public ::testing::Test {
protected:
    ChallengeLevels() {
        PrefsCipher::ForgetCachedKey();
        old_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    }
    ~ChallengeLevels() override {
        engine::assets::setRoot(old_);
        PrefsCipher::ForgetCachedKey();
    }
    engine::TestHost host;
    std::filesystem::path old_;
};

// Walks the shipped levels world by world. ASSERT guards what later lines depend on, such as the
// text and the parsed level that get dereferenced; EXPECT lets the walk go on, so one run can
// report several bad levels.
TEST_F(ChallengeLevels, FifteenPerWorldEachWholeOnTheFieldWithNoFullRowAndRoomToSpawn) {
    int prevRows = 0;
    for (int w = 1; w <= BlockGameTables::NUM_WORLD; ++w) {
        // Counts the entries of the world's asset folder, so a stray extra file fails here even if
        // all fifteen levels load.
        EXPECT_EQ(engine::assets::list("World_" + std::to_string(w)).size(), 15u);
        ASSERT_EQ(BlockGameSettings::GetLevelCount(w), 15) << w;
        int worldRows = 0;
        for (int l = 1; l <= 15; ++l) {
            SCOPED_TRACE("world " + std::to_string(w) + " level " + std::to_string(l));
            auto text = engine::assets::readText(BlockGameSettings::LevelPath(w, l));
            ASSERT_TRUE(text.has_value());
            std::string error;
            auto level = ParseChallengeLevel(*text, error);
            ASSERT_TRUE(level.has_value()) << error;
            EXPECT_GT(level->time, 0);
            EXPECT_GE(level->difficulty, 0);
            EXPECT_LE(level->difficulty, 16);
            int dropped = 0;
            const auto cells = ParseBrickPositions(level->bricks, &dropped);
            // A shipped level may not rely on the parser's dropping: an x past the last column is
            // a mistake in the level text.
            EXPECT_EQ(dropped, 0);
            ASSERT_FALSE(cells.empty());
            std::map<int, int> perRow;
            std::map<int, int> height;  // highest cell + 1 per column
            for (auto c : cells) {
                EXPECT_GE(c.x, 0);
                EXPECT_LT(c.x, Rules::NUM_COL);
                EXPECT_GE(c.y, 0);
                EXPECT_LE(c.y, 12);  // the spawn rows and room to play stay free
                ++perRow[c.y];
                // A column seen for the first time starts at 0 in the map, so the maximum needs no
                // special first case.
                height[c.x] = std::max(height[c.x], c.y + 1);
            }
            for (auto [row, n] : perRow) EXPECT_LT(n, Rules::NUM_COL) << "row " << row;
            if (w <= 2) {
                // Open from above: a column's cells stand without gaps from row 0.
                for (auto [col, h] : height) {
                    int n = 0;
                    // The number of cells equals the height only without gaps: cells in rows 0, 1
                    // and 3 give 3 against a height of 4.
                    for (auto c : cells) n += c.x == col;
                    EXPECT_EQ(n, h) << "column " << col;
                }
            }
            // The highest occupied row plus one, so empty rows underneath count too.
            int rows = 0;
            for (auto [row, n] : perRow) rows = std::max(rows, row + 1);
            worldRows = std::max(worldRows, rows);
        }
        // Each world asks for more rows than the one before.
        EXPECT_GE(worldRows, prevRows);
        // A world as tall as the one before passes; only a lower one fails. Starting from 0, the
        // first world passes whatever its height.
        prevRows = worldRows;
    }
    // Four worlds of fifteen levels.
    EXPECT_EQ(BlockGameSettings::GetTotalLevelCount(), 60);
}

// Both ways to miss are covered: a level number past the end of a real world (3, 99) and a world
// that does not exist (9, 1). Either way the caller still gets a playable level, recognised here
// by the bricks of world 1, level 1.
TEST_F(ChallengeLevels, AMissingLevelLoadsTheFirstOne) {
    auto first = BlockGameSettings::LoadLevelData(1, 1);
    ASSERT_TRUE(first.has_value());
    auto missing = BlockGameSettings::LoadLevelData(3, 99);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->bricks, first->bricks);
    auto noWorld = BlockGameSettings::LoadLevelData(9, 1);
    ASSERT_TRUE(noWorld.has_value());
    EXPECT_EQ(noWorld->bricks, first->bricks);
}

// The defaults have to be read before the first store below. After that, each value is set high
// and then low, and the high one must remain: 5 then 3 keeps level 5, and 3 stars then 1 keeps 3.
TEST_F(ChallengeLevels, FreshProgressAndRaisesThatNeverLower) {
    EXPECT_EQ(BlockGameSettings::GetGameMode(), 0);
    EXPECT_EQ(BlockGameSettings::GetDifficultyIndex(), 1);
    EXPECT_EQ(BlockGameSettings::GetHighLine(), 0);
    EXPECT_EQ(WorldLevelPrefs::GetCurrentWorld(), 1);
    EXPECT_EQ(WorldLevelPrefs::GetUnlockedWorld(), 1);
    for (int w = 1; w <= 4; ++w) {
        EXPECT_EQ(WorldLevelPrefs::GetCurrentLevel(w), 1);
        EXPECT_EQ(WorldLevelPrefs::GetUnlockedLevel(w), 1);
        EXPECT_EQ(WorldLevelPrefs::GetNumStar(w, 1), 0);
    }
    WorldLevelPrefs::SetUnlockedLevel(1, 5);
    WorldLevelPrefs::SetUnlockedLevel(1, 3);
    EXPECT_EQ(WorldLevelPrefs::GetUnlockedLevel(1), 5);
    WorldLevelPrefs::SetNumStar(1, 3, 3);
    WorldLevelPrefs::SetNumStar(1, 3, 1);
    EXPECT_EQ(WorldLevelPrefs::GetNumStar(1, 3), 3);
    // The stars are a plain int under their exact key; the unlocked level is sealed, under the key the
    // six-sided game reads too.
    EXPECT_EQ(host.settings().getInt("num_star_world_1level_3", -1), 3);
    EXPECT_TRUE(host.settings().hasKey("unlocked_level_world_1"));
    // The key exists, yet reading it as a plain int falls back to -1, so the stored value is not a
    // plain int. SecurePrefs reads the same key as 5.
    EXPECT_EQ(host.settings().getInt("unlocked_level_world_1", -1), -1);
    EXPECT_EQ(SecurePrefs::GetInt("unlocked_level_world_1", 0), 5);
}

// Which stars count toward the total: only up to a world's unlocked level, only in open worlds.
TEST_F(ChallengeLevels, TotalStarsAndTheWorldsTheyOpen) {
    struct Star {
        int w, l, n;
    };
    // Eleven stars in all, stored without regard to what is unlocked. The total filters when it is
    // read, so unlocking more later brings in stars that are already stored.
    const std::vector<Star> stored{{1, 1, 3}, {1, 2, 2}, {1, 9, 3}, {2, 1, 3}};
    for (auto s : stored) WorldLevelPrefs::SetNumStar(s.w, s.l, s.n);
    WorldLevelPrefs::SetUnlockedLevel(1, 3);
    EXPECT_EQ(BlockGameSettings::GetTotalStars(), 5);  // level 9 is above the unlocked level, world 2 is shut
    WorldLevelPrefs::SetUnlockedWorld(2);
    // World 2 adds its 3 stars at once, because its unlocked level starts at 1 and the stars are
    // on level 1: 5 + 3 = 8.
    EXPECT_EQ(BlockGameSettings::GetTotalStars(), 8);
    WorldLevelPrefs::SetUnlockedLevel(1, 15);
    // Level 9 of world 1 is now within reach and adds the last 3.
    EXPECT_EQ(BlockGameSettings::GetTotalStars(), 11);
    // The opening prices.
    EXPECT_EQ(BlockGameTables::UNLOCK_STARS[1], 30);
    EXPECT_EQ(BlockGameTables::UNLOCK_STARS[2], 60);
    EXPECT_EQ(BlockGameTables::UNLOCK_STARS[3], 90);
}

}  // namespace
