/*
 * Checks the line and score rules on boards built in memory, with no scene or window. Small
 * builders make sets of cells for a row, a column or a slant, boardWith turns a set into a board,
 * and describe writes the lines found as text such as "C5 R3", so order and kind are compared in
 * one string. Two tables drive the parameterised tests, one for finding lines and one for applying
 * a gain to a score state. The remaining tests cover the line lists, points, banners, sounds,
 * stored keys and the count-up sequence.
 */
#include "blockpuzzle/line_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

using LineRules::FullLine;
using LineRules::LineKind;
using Cell = std::pair<int, int>;

// The board asks one callback which positions are cells and the other which of them are filled.
// The same side serves as row and column count, so the shape of the six-sided board comes only
// from CellExists.
BlockBoard boardWith(GamePlayModeType mode, const std::set<Cell>& filled) {
    int side = BlockBoard::RowsFor(mode);
    return BlockBoard::InitializeBlocks(
        side, side, [mode](int r, int c) { return BlockBoard::CellExists(mode, r, c); },
        [&filled](int r, int c) { return filled.count({r, c}) > 0; });
}

// The loop runs to 10 for every mode and lets CellExists drop what is not on the board. Row 0 of
// the six-sided board therefore yields five cells, not ten.
std::set<Cell> row(GamePlayModeType mode, int r) {
    std::set<Cell> s;
    for (int c = 0; c < 10; ++c)
        if (BlockBoard::CellExists(mode, r, c)) s.insert({r, c});
    return s;
}
// As with rows, the length depends on the mode: column 2 of the six-sided board gives the seven
// cells from (2, 2) to (8, 2).
std::set<Cell> column(GamePlayModeType mode, int c) {
    std::set<Cell> s;
    for (int r = 0; r < 10; ++r)
        if (BlockBoard::CellExists(mode, r, c)) s.insert({r, c});
    return s;
}
// The six-sided line of constant row + column.
std::set<Cell> slant(int sum) {
    // The column is sum - r and may fall below 0 or past the edge, which CellExists has to reject.
    // slant(4) gives (0, 4), (1, 3), (2, 2), (3, 1) and (4, 0); from r = 5 on the column is
    // negative.
    std::set<Cell> s;
    for (int r = 0; r < 9; ++r)
        if (BlockBoard::CellExists(GamePlayModeType::hivo, r, sum - r)) s.insert({r, sum - r});
    return s;
}
// A union of sets, so a cell shared by two lines is filled once, although the expected counts
// include it once per line.
std::set<Cell> operator+(std::set<Cell> a, const std::set<Cell>& b) {
    a.insert(b.begin(), b.end());
    return a;
}
std::set<Cell> without(std::set<Cell> a, Cell c) {
    a.erase(c);
    return a;
}

// Letters stand for the kind: R for a row, C for a column, S for the remaining kind, which comes
// from the line lists. An empty string means no full line.
std::string describe(const std::vector<FullLine>& lines) {
    std::string s;
    for (const FullLine& l : lines) {
        if (!s.empty()) s += " ";
        s += (l.kind == LineKind::Row ? "R" : l.kind == LineKind::Column ? "C" : "S") + std::to_string(l.index);
    }
    return s;
}

struct LinesCase {
    std::string name;
    GamePlayModeType mode;
    std::set<Cell> filled;
    std::string lines;  // kind and index in check order
    int cells;          // cells over all lines, a crossing cell counted once per line
};
// GoogleTest finds this overload by argument type and prints the case name on failure, not the raw
// bytes of the struct.
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class FullLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(FullLines, AreFoundInCheckOrderWithEveryCellOfEachLine) {
    const LinesCase& k = GetParam();
    BlockBoard board = boardWith(k.mode, k.filled);
    const bool sixSided = k.mode == GamePlayModeType::hivo;
    // S numbers run through both lists in turn. The first list gives S0 to S8, one per column; the
    // second gives S9 to S17 for the slants 4 to 12, so a slant's number is its sum plus 5:
    // slant(8) is S13.
    auto c1 = HivoColumn1List(), c2 = HivoColumn2List();
    auto lines = LineRules::FindFullLines(board, sixSided, c1, c2);
    EXPECT_EQ(describe(lines), k.lines);
    int cells = 0;
    for (const FullLine& l : lines) {
        cells += int(l.cells.size());
        // This catches a cell that was not filled. The total below catches a cell left out, which
        // this check cannot see.
        for (Cell c : l.cells) EXPECT_TRUE(k.filled.count(c)) << c.first << "," << c.second;
    }
    EXPECT_EQ(cells, k.cells);
}

constexpr auto kClassic = GamePlayModeType::classic;
constexpr auto kPlus = GamePlayModeType::plus;
constexpr auto kHivo = GamePlayModeType::hivo;

// Cell totals add up the line lengths. A row and a column that cross fill 19 cells but count 20.
// The three lines through (0, 4) have 5, 9 and 5 cells, which makes 19. On the full six-sided
// board each of the 61 cells lies on one row, one column and one slant, hence 61 * 3.
INSTANTIATE_TEST_SUITE_P(
    Boards, FullLines,
    ::testing::Values(
        LinesCase{"EmptyBoard", kClassic, {}, "", 0},
        LinesCase{"OneRow", kClassic, row(kClassic, 3), "R3", 10},
        LinesCase{"OneColumn", kPlus, column(kPlus, 5), "C5", 10},
        LinesCase{"RowMissingOneCell", kClassic, without(row(kClassic, 3), {3, 9}), "", 0},
        // Columns are checked before rows; the crossing cell (3, 5) is in both.
        LinesCase{"RowAndColumnCross", kClassic, row(kClassic, 3) + column(kClassic, 5), "C5 R3", 20},
        LinesCase{"ThreeRows", kClassic, row(kClassic, 0) + row(kClassic, 1) + row(kClassic, 9), "R0 R1 R9", 30},
        LinesCase{"TwoColumnsTwoRows", kPlus,
                  column(kPlus, 0) + column(kPlus, 9) + row(kPlus, 4) + row(kPlus, 5), "C0 C9 R4 R5", 40},
        // The six-sided board: its columns count only through column1List, its rows through the row check.
        LinesCase{"HexRowOfFiveCells", kHivo, row(kHivo, 0), "R0", 5},
        LinesCase{"HexConstantColumnLine", kHivo, column(kHivo, 0), "S0", 5},
        LinesCase{"HexLongColumnLine", kHivo, column(kHivo, 4), "S4", 9},
        LinesCase{"HexSlantFromTheTopCorner", kHivo, slant(4), "S9", 5},
        LinesCase{"HexLongSlant", kHivo, slant(8), "S13", 9},
        LinesCase{"HexSlantMissingOneCell", kHivo, without(slant(8), {4, 4}), "", 0},
        // (0, 4) lies on row 0, on column line 4 and on slant 4: three lines through one cell.
        LinesCase{"HexThreeLinesThroughACorner", kHivo, row(kHivo, 0) + column(kHivo, 4) + slant(4), "S4 S9 R0", 19},
        LinesCase{"HexFullBoard", kHivo, slant(4) + slant(5) + slant(6) + slant(7) + slant(8) + slant(9) + slant(10) +
                                             slant(11) + slant(12),
                  "S0 S1 S2 S3 S4 S5 S6 S7 S8 S9 S10 S11 S12 S13 S14 S15 S16 S17 R0 R1 R2 R3 R4 R5 R6 R7 R8", 61 * 3}),
    [](const ::testing::TestParamInfo<LinesCase>& i) { return i.param.name; });

// With empty lists a full column of the six-sided board is not reported, since its columns have no
// check of their own there.
TEST(FullLinesHex, ColumnsCountOnlyThroughTheLineListsAndMissingPositionsAreSkipped) {
    BlockBoard board = boardWith(kHivo, column(kHivo, 2));
    EXPECT_EQ(describe(LineRules::FindFullLines(board, true, {}, {})), "");
    // Column 2 starts at (0, 2), a position without a cell; the walk skips it and the rows before row 2.
    RowColumnData line{0, 2, 1, 0, 8, 8};
    // The record holds the start row and column, the row and column step, then the last row and
    // column. Rows 0 and 1 have no cell in column 2, so the walk returns the seven cells of rows 2
    // to 8.
    auto cells = LineRules::FullWalk(board, line);
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells.front(), (Cell{2, 2}));
    EXPECT_EQ(cells.back(), (Cell{8, 2}));
    // A walk over positions none of which is a cell is no line.
    EXPECT_TRUE(LineRules::FullWalk(board, RowColumnData{0, 0, 1, 1, 1, 1}).empty());
}

TEST(LineLists, EndlessWalksAreDroppedWithALogLineAndTheRestKept) {
    // The capture has to exist before the list is checked, or the log lines would be missed.
    engine::LogCapture logs;
    std::vector<RowColumnData> list = HivoColumn2List();
    // Inserted in the middle so that the index in the log line can be checked and the good records
    // after it must close up in order.
    list.insert(list.begin() + 2, RowColumnData{0, 4, 0, 0, 8, 8});    // stands still
    list.push_back(RowColumnData{8, 4, -1, 0, 8, 8});                  // walks away from the last row
    list.push_back(RowColumnData{4, 8, -1, -1, 8, 8});                 // away from both
    auto kept = LineRules::CheckedLineList(list, "column2List");
    ASSERT_EQ(kept.size(), HivoColumn2List().size());
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].RowStartIndex, HivoColumn2List()[i].RowStartIndex);
    EXPECT_EQ(logs.count("RowColumnData column2List["), 3);
    EXPECT_TRUE(logs.contains("column2List[2]"));
    // Such a record never reaches the walk either: it has no cells.
    BlockBoard full = boardWith(kHivo, slant(4) + slant(8));
    // (0, 4) is filled on this board, so the empty result comes from the two zero steps and not
    // from an open cell.
    EXPECT_TRUE(LineRules::FullWalk(full, RowColumnData{0, 4, 0, 0, 8, 8}).empty());
    // Steps that pass only one of the two ends still end.
    EXPECT_TRUE(LineRules::IsWalkable(RowColumnData{0, 8, 0, 1, 8, 8}));
    // The row passes 8 after nine steps and ends the walk, even though the column runs the other
    // way, from 4 down to -4 at row 8.
    EXPECT_TRUE(LineRules::IsWalkable(RowColumnData{0, 4, 1, -1, 8, 8}));
}

TEST(LineScore, PointsGrowWithTheLinesClearedAtOnce) {
    // The points are 100 times the sum 1 + 2 + ... + n. Four lines give 100 * 10 = 1000, eight
    // give 100 * 36 = 3600.
    const std::map<int, int> points{{0, 0}, {1, 100}, {2, 300}, {3, 600}, {4, 1000}, {5, 1500}, {6, 2100}, {8, 3600}};
    for (auto [lines, p] : points) EXPECT_EQ(LineRules::LinePoints(lines), p) << lines << " lines";
}

TEST(LineScore, BannerTermAndSoundByLineCount) {
    struct Row {
        int lines;
        const char* term;  // null: no banner
        LineRules::LineSound sound;
    };
    using S = LineRules::LineSound;
    // One line has a sound but no banner. From three lines on, term and sound stay the same, which
    // the rows for 4 and 7 pin down.
    for (Row r : {Row{0, nullptr, S::None}, Row{1, nullptr, S::Single}, Row{2, "RemoveLine_2", S::Double},
                  Row{3, "RemoveLine_3", S::Multi}, Row{4, "RemoveLine_3", S::Multi}, Row{7, "RemoveLine_3", S::Multi}}) {
        auto term = LineRules::LineBannerTerm(r.lines);
        if (r.term) {
            // The fatal check stops the test before an empty optional is dereferenced on the next
            // line.
            ASSERT_TRUE(term.has_value()) << r.lines;
            EXPECT_EQ(*term, r.term);
        } else {
            EXPECT_FALSE(term.has_value()) << r.lines;
        }
        EXPECT_EQ(LineRules::LineSoundFor(r.lines), r.sound) << r.lines;
    }
}

// The braces of a ScoreState list score, best, stage and whether the record banner is still armed.
struct GainCase {
    std::string name;
    LineRules::ScoreState before;
    int points;
    LineRules::ScoreState after;
    bool newBest, recordBanner, stagePassed, stageBanner;
};
void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }

class ScoreGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(ScoreGain, AppliesBestRecordAndStageRules) {
    const GainCase& k = GetParam();
    LineRules::GainOutcome o = LineRules::ApplyGain(k.before, k.points);
    EXPECT_EQ(o.after.score, k.after.score);
    EXPECT_EQ(o.after.best, k.after.best);
    EXPECT_EQ(o.after.stage, k.after.stage);
    EXPECT_EQ(o.after.recordArmed, k.after.recordArmed);
    EXPECT_EQ(o.newBest, k.newBest);
    EXPECT_EQ(o.recordBanner, k.recordBanner);
    EXPECT_EQ(o.stagePassed, k.stagePassed);
    EXPECT_EQ(o.stageBanner, k.stageBanner);
}

// A best must be beaten, not just reached: 400 + 30 against a best of 430 changes nothing and
// stays armed. A stage, in contrast, is passed on reaching it, as 990 + 10 = 1000 shows. The
// record banner needs a new best and the armed flag together, and showing it clears the flag, so a
// later record in the same game raises the best without a banner.
INSTANTIATE_TEST_SUITE_P(
    Gains, ScoreGain,
    ::testing::Values(
        GainCase{"BelowBestNoStage", {100, 5000, 0, true}, 30, {130, 5000, 0, true}, false, false, false, false},
        // From 900 a gain of 1500 passes stage 1 only; the next gain passes stage 2.
        GainCase{"OneStagePerGain", {900, 9000, 0, false}, 1500, {2400, 9000, 1, false}, false, false, true, true},
        GainCase{"NextGainPassesTheSecond", {2400, 9000, 1, false}, 30, {2430, 9000, 2, false}, false, false, true, true},
        GainCase{"ExactThousand", {990, 9000, 0, false}, 10, {1000, 9000, 1, false}, false, false, true, true},
        // A restored 2400 starts at stage 2: nothing already passed is announced again.
        GainCase{"RestoredStage", {2400, 9000, LineRules::StageOf(2400), false}, 100, {2500, 9000, 2, false}, false,
                 false, false, false},
        GainCase{"NewBestNotArmed", {400, 420, 0, false}, 30, {430, 430, 0, false}, true, false, false, false},
        GainCase{"EqualToBestIsNoRecord", {400, 430, 0, true}, 30, {430, 430, 0, true}, false, false, false, false},
        GainCase{"RecordDisarms", {400, 420, 0, true}, 30, {430, 430, 0, false}, true, true, false, false},
        // The record banner takes the place of the stage banner; the stage still advances.
        GainCase{"RecordSkipsTheStageBanner", {950, 960, 0, true}, 100, {1050, 1050, 1, false}, true, true, true,
                 false},
        GainCase{"SecondRecordOfAGame", {1050, 1050, 1, false}, 100, {1150, 1150, 1, false}, true, false, false,
                 false}),
    [](const ::testing::TestParamInfo<GainCase>& i) { return i.param.name; });

TEST(ScoreGain, RecordBannerArmsOnlyOnZero) {
    EXPECT_TRUE(LineRules::RecordBannerArmed(0));
    // The default must not arm the banner, so it has to differ from 0.
    EXPECT_FALSE(LineRules::RecordBannerArmed(LineRules::kSessionBreakDefault));
    EXPECT_FALSE(LineRules::RecordBannerArmed(7));
    // The key ends in the name of the mode, which keeps the values of the modes apart.
    EXPECT_EQ(LineRules::SessionBreakKey(kHivo), "session_break_hivo");
    EXPECT_EQ(LineRules::BestScoreKey(kPlus), "bestscore_plus");
    EXPECT_EQ(LineRules::LastScoreKey(kClassic), "lastscore_classic");
}

TEST(CountUp, EveryCountEndsOnItsTarget) {
    struct Row {
        int from, to, step;
    };
    // The edge cases are a count with nothing to add, including one with step 0, and a step that
    // does not divide the distance: 12345 moves by 123, so after 100 steps it stands at 12300 and
    // the last stride is only 45.
    for (Row r : {Row{0, 0, LineRules::GameOverCountStep(0)}, Row{0, 57, LineRules::GameOverCountStep(57)},
                  Row{0, 100, LineRules::GameOverCountStep(100)}, Row{0, 12345, LineRules::GameOverCountStep(12345)},
                  Row{120, 125, LineRules::ScoreCountStep(5)}, Row{1000, 1300, LineRules::ScoreCountStep(300)},
                  Row{40, 40, 0}}) {
        auto shown = LineRules::CountUp(r.from, r.to, r.step);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), std::min(r.from, r.to));
        EXPECT_EQ(shown.back(), r.to) << r.from << " -> " << r.to;
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
        EXPECT_LE(*std::max_element(shown.begin(), shown.end()), r.to);
    }
    // The steps: a tenth of the points and a hundredth of the score, never 0.
    EXPECT_EQ(LineRules::ScoreCountStep(300), 30);
    // 9 / 10 is 0 in whole numbers, and a step of 0 would never move the count, so it is raised to
    // 1.
    EXPECT_EQ(LineRules::ScoreCountStep(9), 1);
    EXPECT_EQ(LineRules::GameOverCountStep(12345), 123);
    EXPECT_EQ(LineRules::GameOverCountStep(57), 1);
    // The target is added after the steps, so it appears twice when the step divides the distance
    // evenly.
    EXPECT_EQ(LineRules::CountUp(0, 300, 100), (std::vector<int>{0, 100, 200, 300, 300}));
}

}  // namespace
