// The six-sided level generator: it makes the shipped files, and its levels grow harder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/hexlevels/level_generator.h"

namespace {

namespace fs = std::filesystem;
const fs::path kLevels = fs::path(QUARTET_SOURCE_ASSETS) / "HivoLevels";

// Binary mode keeps line endings as they are, since the text is compared exactly. A file that
// cannot be opened reads as an empty string and fails that comparison.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(HexLevelGenerator, MakesTheShippedFilesAgain) {
    for (int n = 1; n <= 250; ++n) {
        const auto texts = HivoLevels::GenerateLevel(n, 12);
        ASSERT_TRUE(texts) << n;
        if (n >= HivoLevels::kUniqueFrom) {
            const auto level = HivoPuzzle::ParseLevel(texts->positions, texts->pieces);
            // Counting up to 2 is enough to tell a single solution from several, without searching
            // for all of them.
            EXPECT_EQ(HivoLevels::CountSolutions(*level.value, 2), 1) << "Level_" << n << " has more than one solution";
        }
        EXPECT_EQ(HivoPuzzle::WriteLevelFile(*texts), Read(kLevels / ("Level_" + std::to_string(n) + ".json")))
            << "Level_" << n << " differs from what the generator makes: run the hexlevels_assets target";
    }
}

TEST(HexLevelGenerator, LevelsGrowWithTheirNumber) {
    // Carries the previous level through the loop, so each level is compared with the one before
    // it. After the loop it holds level 250, which the closing checks use.
    HivoLevels::LevelShape last = HivoLevels::ShapeFor(1);
    EXPECT_LE(last.cells, 8);
    EXPECT_LE(last.pieces, 3);
    EXPECT_EQ(last.extras, 0);
    for (int n = 2; n <= 250; ++n) {
        const auto s = HivoLevels::ShapeFor(n);
        EXPECT_GE(s.cells, last.cells) << n;
        EXPECT_GE(s.pieces, last.pieces) << n;
        EXPECT_GE(s.extras, last.extras) << n;
        EXPECT_GE(s.stones, last.stones) << n;
        EXPECT_LE(s.pieces + s.extras, 12) << n;
        EXPECT_LE(s.cols, HivoPuzzle::kMaxBoardCols);
        EXPECT_LE(s.rows, HivoPuzzle::kMaxBoardRows);
        last = s;
    }
    EXPECT_GE(last.cells, 35);
    EXPECT_GE(last.pieces, 8);
    // As extras never fall from one level to the next, zero at 29 means zero for every level
    // before it; 30 is the first with one. Stones start at 60 in the same way.
    EXPECT_EQ(HivoLevels::ShapeFor(29).extras, 0);
    EXPECT_EQ(HivoLevels::ShapeFor(30).extras, 1);
    EXPECT_EQ(HivoLevels::ShapeFor(59).stones, 0);
    EXPECT_GT(HivoLevels::ShapeFor(60).stones, 0);
}

TEST(HexLevelGenerator, CountsEveryWayToCoverTheBoard) {
    // Two columns of two cells and two vertical pairs of one shape: each pair fits either column.
    auto level = HivoPuzzle::ParseLevel("0,0|0,1|2,0|2,1|", "0,0-0,1-0,0|2,0-2,1-2,0|");
    ASSERT_TRUE(level);
    // The two pairs stand in their own columns or swapped, which makes two solutions.
    EXPECT_EQ(HivoLevels::CountSolutions(*level.value, 100), 2);
    // The second argument caps the count: there are two solutions, but the result stops at 1.
    EXPECT_EQ(HivoLevels::CountSolutions(*level.value, 1), 1);
    // The first piece fills the two-cell board alone. The second, marked r, may stay unused and
    // must not turn this into zero or two solutions.
    auto single = HivoPuzzle::ParseLevel("0,0|1,0|", "0,0-1,0-0,0|0,0-0,0-r|");
    ASSERT_TRUE(single);
    EXPECT_EQ(HivoLevels::CountSolutions(*single.value, 100), 1);
}

}  // namespace
