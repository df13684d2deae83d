// The six-sided game's plain rules: geometry, the level texts, the fit and the covers, the level record.
#include <gtest/gtest.h>

#include <random>

#include "sixsided/model/board_cover.h"
#include "sixsided/model/hex_geometry.h"
#include "sixsided/model/level_prefs.h"
#include "sixsided/model/level_rules.h"
#include "sixsided/model/level_text.h"

namespace HivoPuzzle {
namespace {

using Cells = std::vector<Cell>;

// The cell centres lie 63 apart in x, starting at 42, and 72.744 apart in y, starting at 36.372,
// with odd columns raised by another 36.372. So (3,3) gives x = 42 + 3 * 63 = 231 and y = 36.372 +
// 3 * 72.744 + 36.372 = 290.976.
TEST(HexGeometry, BoardToLocalPutsOddColumnsHalfACellHigher) {
    struct Case { Cell c; float x, y; } cases[] = {
        {{0, 0}, 42, 36.372f}, {{1, 0}, 105, 72.744f}, {{2, 3}, 168, 254.604f}, {{3, 3}, 231, 290.976f},
        {{8, 6}, 546, 472.836f},
    };
    for (const Case& k : cases) {
        const LocalPoint p = BoardToLocal(k.c);
        EXPECT_FLOAT_EQ(p.x, k.x) << CellToText(k.c);
        EXPECT_NEAR(p.y, k.y, 1e-3) << CellToText(k.c);
    }
}

// The first tile is the centre and lands on the target. When the column shift is odd, adding the
// same row shift to every tile would bend the shape, because the half-cell raise changes sides.
// Take (2,0)-(3,0) moved to (3,4): the second tile sits half a cell above the centre, and (3,4) is
// itself raised to height 4.5, so the tile must go to height 5, which is (4,5) and not (4,4).
TEST(HexGeometry, GetBoardPositionsKeepsTheShapeAcrossColumnParity) {
    struct Case { const char* name; Cells tiles; Cell target; Cells expected; } cases[] = {
        {"even shift", {{2, 0}, {3, 0}}, {4, 4}, {{4, 4}, {5, 4}}},
        {"odd shift to odd column", {{2, 0}, {3, 0}}, {3, 4}, {{3, 4}, {4, 5}}},
        {"odd shift two ahead", {{2, 0}, {3, 0}}, {5, 4}, {{5, 4}, {6, 5}}},
        {"odd shift to even column", {{1, 0}, {2, 0}}, {2, 4}, {{2, 4}, {3, 3}}},
        {"negative odd shift", {{5, 0}, {6, 0}}, {2, 4}, {{2, 4}, {3, 3}}},
        {"negative even shift", {{5, 1}, {6, 1}, {7, 2}}, {3, 1}, {{3, 1}, {4, 1}, {5, 2}}},
        {"same place", {{1, 0}, {1, 1}, {2, 1}}, {1, 0}, {{1, 0}, {1, 1}, {2, 1}}},
        // A centre that is not the lowest tile: offsets below it stay below.
        {"centre above", {{0, 2}, {1, 1}, {1, 2}}, {3, 0}, {{3, 0}, {4, 0}, {4, 1}}},
        // Off the board: the rule still answers, the fit refuses the cells.
        {"to column 0", {{3, 0}, {3, 1}, {4, 0}}, {0, 0}, {{0, 0}, {0, 1}, {1, -1}}},
    };
    for (const Case& k : cases) EXPECT_EQ(GetBoardPositions(k.tiles, k.target), k.expected) << k.name;
}

// For any connected shape and any target, every tile keeps its drawn offset from the centre tile.
TEST(HexGeometry, GetBoardPositionsKeepsEveryDrawnOffset) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 rng(7);
    for (int round = 0; round < 500; ++round) {
        // The shape grows by a random neighbour of a tile it already has, so it stays connected. A
        // neighbour already in it is dropped and the loop draws again, so size counts distinct
        // tiles, 1 to 6.
        Cells shape{{int(rng() % 9), int(rng() % 7)}};
        const int size = 1 + int(rng() % 6);
        while (int(shape.size()) < size) {
            const auto next = HexNeighbours(shape[rng() % shape.size()])[rng() % 6];
            if (std::find(shape.begin(), shape.end(), next) == shape.end()) shape.push_back(next);
        }
        // Columns run from -4 to 12 and rows from -2 to 6, so targets off the board and negative
        // odd columns are drawn too. In C++ -3 % 2 is -1, so a parity test written as c % 2 == 1
        // would take column -3 for an even one and fail here.
        const Cell target{int(rng() % 17) - 4, int(rng() % 9) - 2};
        const Cells out = GetBoardPositions(shape, target);
        ASSERT_EQ(out.size(), shape.size());
        EXPECT_EQ(out[0], target);
        // Comparing offsets from the centre, not cell numbers, checks the rule without repeating
        // its parity arithmetic. The tolerance covers float rounding in the differences.
        for (size_t i = 0; i < shape.size(); ++i) {
            const LocalPoint a = BoardToLocal(out[i]), a0 = BoardToLocal(out[0]);
            const LocalPoint b = BoardToLocal(shape[i]), b0 = BoardToLocal(shape[0]);
            EXPECT_NEAR(a.x - a0.x, b.x - b0.x, 1e-3);
            EXPECT_NEAR(a.y - a0.y, b.y - b0.y, 1e-3);
        }
    }
}

TEST(HexGeometry, NeighboursAndConnection) {
    EXPECT_TRUE(AreNeighbours({0, 0}, {1, 0}));
    EXPECT_TRUE(AreNeighbours({2, 3}, {1, 2}));   // even column: the side neighbours are level and one lower
    EXPECT_FALSE(AreNeighbours({2, 3}, {1, 4}));
    EXPECT_TRUE(AreNeighbours({1, 3}, {2, 4}));   // odd column: level and one higher
    EXPECT_FALSE(AreNeighbours({1, 3}, {2, 2}));
    // A chain is enough: (0,0) and (2,1) do not touch, but both touch (1,0).
    EXPECT_TRUE(IsConnected(Cells{{0, 0}, {1, 0}, {2, 1}}));
    EXPECT_FALSE(IsConnected(Cells{{0, 0}, {2, 0}}));
    // No cells at all count as not connected.
    EXPECT_FALSE(IsConnected(Cells{}));
    // TextToCell wants exactly two plain integers: a third field or a plus sign is refused.
    for (const char* bad : {"", "3", "3,", ",4", "a,1", "1,2,3", "1,+2"}) EXPECT_FALSE(TextToCell(bad)) << bad;
    EXPECT_EQ(TextToCell("3,4"), (Cell{3, 4}));
    EXPECT_EQ(CellToText({10, 0}), "10,0");
}

TEST(LevelText, ParsesBoardsStonesAndPieces) {
    auto board = ParsePositions("0,0|1,0,s|");
    // A third field "s" marks a stone, the true in the second entry.
    ASSERT_TRUE(board);
    EXPECT_EQ(*board.value, (std::vector<BoardEntry>{{{0, 0}, false}, {{1, 0}, true}}));
    // Empty elements between bars are skipped, so this is a successful read of no cells. Refusing
    // a board without a playable cell is left to ParseLevel.
    auto empty = ParsePositions("|||");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.value->empty());
    // In a piece the last cell is its place in the tray and the ones before it are its tiles; a
    // closing "r" marks an extra. So the first piece has three tiles and tray cell (0,0), the
    // second two tiles and tray cell (2,0).
    auto pieces = ParsePieces("1,0-1,1-2,1-0,0|3,0-4,0-2,0-r|");
    ASSERT_TRUE(pieces);
    EXPECT_EQ(*pieces.value, (std::vector<PieceDef>{{{{1, 0}, {1, 1}, {2, 1}}, {0, 0}, false},
                                                    {{{3, 0}, {4, 0}}, {2, 0}, true}}));
    // Fields beyond the second are not read; empty elements are skipped.
    auto loose = ParsePieces("1,0,9--0,0,x|");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose.value->at(0).tiles, (Cells{{1, 0}}));
}

// Most cases bend one thing in the smallest level, board "0,0|" with piece "0,0-0,0|". One bad
// entry must fail the whole level, with an error text, and not just drop that entry.
TEST(LevelText, EveryMalformedEntryBuildsNothing) {
    struct Case { const char* positions; const char* pieces; } cases[] = {
        {"0,0|", "r|"},                 // an extra marker and nothing else
        {"0,0|", "0,0|"},               // a tray cell and no tile
        {"a,1|", "0,0-0,0|"},           // not a number
        {"1|", "0,0-0,0|"},             // one field
        {"0,0|", "0,0-x,1|"},           // bad tray cell
        {"0,0|", "0,0-r-1,1|"},         // "r" not last
        {"0,0|0,0|", "0,0-0,0|"},       // a cell listed twice
        {"0,0|0,0,s|", "0,0-0,0|"},     // a stone on a playable cell
        {"-1,0|", "0,0-0,0|"},          // a negative cell
        {"0,0|", "0,0-0,0-0,0|"},       // a tile listed twice
        {"0,0|", ""},                   // no piece
        {"0,0,s|", "0,0-0,0|"},         // no playable cell
        {"0,99999999999|", "0,0-0,0|"}, // not an int
        {"10000,0|", "0,0-0,0|"},       // beyond the largest coordinate
        {"0,0|", "0,0-2147483647,0-0,0|"},  // a shape that could not be moved without overflow
    };
    for (const Case& k : cases) {
        auto level = ParseLevel(k.positions, k.pieces);
        EXPECT_FALSE(level) << k.positions << " / " << k.pieces;
        EXPECT_FALSE(level.error.empty());
    }
    // A well-formed level still passes, so the refusals above do not come from a parser that
    // refuses everything.
    EXPECT_TRUE(ParseLevel("0,0|1,0|", "0,0-1,0-0,0|"));
}

// Writing gives back the same text, with the order of cells and pieces, the stone and extra marks
// and the closing bar kept.
TEST(LevelText, WritesWhatItReads) {
    const char* positions = "0,0|0,1|1,0|2,0,s|";
    const char* pieces = "0,0-0,1-0,0|1,0-3,0-r|";
    auto level = ParseLevel(positions, pieces);
    ASSERT_TRUE(level) << level.error;
    EXPECT_EQ(WritePositions(level.value->entries), positions);
    EXPECT_EQ(WritePieces(level.value->pieces), pieces);
    auto file = ParseLevelFile(WriteLevelFile({positions, pieces}));
    ASSERT_TRUE(file);
    EXPECT_EQ(file.value->positions, positions);
    EXPECT_EQ(file.value->pieces, pieces);
    // A root that is not an object, a field of the wrong type and cut-off JSON are refused, but
    // absent fields are accepted.
    EXPECT_FALSE(ParseLevelFile("[1]"));
    EXPECT_FALSE(ParseLevelFile("{\"positions\": 3}"));
    EXPECT_FALSE(ParseLevelFile("{\"positions\": \"0,0|\""));
    EXPECT_TRUE(ParseLevelFile("{}"));
}

// Fit takes the free cell nearest to the point as the target of the first tile, then checks the
// other tiles from there. The radius is 40 and exclusive: 39.9 to the left fits, exactly 40 does
// not. The points move left, away from the other cells, so (0,0) stays the nearest and only the
// distance decides.
TEST(BoardCover, FitNeedsTheNearestFreeCellWithinTheRadius) {
    BoardCover board(Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    const Cells pair{{0, 0}, {0, 1}};
    const LocalPoint c00 = BoardToLocal({0, 0});
    struct Case { const char* name; LocalPoint at; bool fits; size_t matched; } cases[] = {
        {"on the cell", c00, true, 2},
        {"just inside", {c00.x - 39.9f, c00.y}, true, 2},
        {"on the radius", {c00.x - 40.f, c00.y}, false, 0},
        {"beyond", {c00.x - 41.f, c00.y}, false, 0},
        // Centre on (0,1): its second tile lands on (0,2), off the board, after one match.
        {"last tile off the board", BoardToLocal({0, 1}), false, 1},
    };
    for (const Case& k : cases) {
        FitResult r = board.Fit(pair, k.at);
        EXPECT_EQ(r.fits, k.fits) << k.name;
        // The matched cells are those found before the first failure: none if the centre finds no
        // cell, one if only the second tile fails.
        EXPECT_EQ(r.matched.size(), k.matched) << k.name;
    }
    EXPECT_EQ(board.Fit(pair, c00).matched, pair);
}

TEST(BoardCover, TiesGoToTheFirstEntryAndCoveredCellsAreSkipped) {
    // (2,0) and (0,0) are exactly as far from the point halfway between them; (2,0) is listed first.
    BoardCover board(Cells{{2, 0}, {0, 0}, {0, 1}});
    // The midpoint is (105, 36.372), 63 from both cells. (0,1) is about 96 away, inside the 100
    // asked for, so it is a real candidate that must lose to (0,0) once (2,0) is covered.
    const LocalPoint a = BoardToLocal({0, 0}), b = BoardToLocal({2, 0});
    const LocalPoint mid{(a.x + b.x) / 2, a.y};
    EXPECT_EQ(board.NearestFree(mid, 100), (Cell{2, 0}));
    board.Cover(Cells{{2, 0}});
    EXPECT_EQ(board.NearestFree(mid, 100), (Cell{0, 0}));
    // At b the closest free cell is (0,0), 126 away and far beyond the fit radius.
    EXPECT_FALSE(board.Fit(Cells{{5, 5}}, b).fits);  // the covered cell is never the target
    // (7,7) is not on the board and must not be counted: three cells covered, not four.
    board.Cover(Cells{{0, 0}, {0, 1}, {7, 7}});
    EXPECT_TRUE(board.AllCovered());
    EXPECT_EQ(board.CoveredCount(), 3);
    EXPECT_FALSE(board.NearestFree(mid, 100));
    // A cell named twice is uncovered once, so the count goes from 3 to 2 and not to 1.
    board.Uncover(Cells{{0, 1}, {0, 1}});
    EXPECT_EQ(board.CoveredCount(), 2);
    EXPECT_FALSE(board.AllCovered());
    // A board without cells does not count as covered, though no free cell is left on it.
    EXPECT_FALSE(BoardCover().AllCovered());
}

TEST(LevelPrefs, StoredFormAndReading) {
    LevelPrefs prefs{{{0, "3,4"}, {1, "0,1"}, {2, "5,2"}}};
    const std::string json = ToJson(prefs);
    EXPECT_EQ(json, R"({"piecesPrefs":[{"id":0,"boardPosition":"3,4"},{"id":1,"boardPosition":"0,1"},)"
                    R"({"id":2,"boardPosition":"5,2"}]})");
    EXPECT_EQ(LevelPrefsFromJson(json), prefs);
    EXPECT_EQ(ToJson({}), R"({"piecesPrefs":[]})");
    // Empty text reads as an empty record, while the damaged texts below give no record at all.
    EXPECT_EQ(LevelPrefsFromJson(""), LevelPrefs{});
    for (const char* bad : {"x", "[]", R"({"piecesPrefs":3})", R"({"piecesPrefs":[{"id":"0","boardPosition":"1,1"}]})",
                            R"({"piecesPrefs":[{"id":0}]})", R"({"piecesPrefs":[{"id":1e20,"boardPosition":"1,1"}]})"})
        EXPECT_FALSE(LevelPrefsFromJson(bad)) << bad;
}

// ResolveRecord answers one target per piece, indexed by id and empty for a piece not on the
// board. An outer nullopt means the record was refused, which differs from a placement with every
// piece empty.
TEST(LevelPrefs, ARecordIsAppliedWholeOrNotAtAll) {
    // Board: columns 0 and 1, rows 0 and 1. Piece 0 is a vertical pair, piece 1 another.
    auto level = ParseLevel("0,0|0,1|1,0|1,1|", "0,0-0,1-0,0|1,0-1,1-2,0|");
    ASSERT_TRUE(level);
    using Placement = std::vector<std::optional<Cell>>;
    // Each position is where the piece's first tile goes. "off the board" puts piece 1 on (1,1),
    // so its second tile needs (1,2), which does not exist; piece 0's good entry is then dropped
    // with it. Unknown ids, negative ones too, are passed over without refusing the rest.
    struct Case { const char* name; LevelPrefs prefs; std::optional<Placement> expected; } cases[] = {
        {"valid", {{{1, "0,0"}}}, Placement{std::nullopt, Cell{0, 0}}},
        {"unknown id ignored", {{{7, "0,0"}, {-1, "0,0"}, {0, "1,0"}}}, Placement{Cell{1, 0}, std::nullopt}},
        {"first entry of an id wins", {{{0, "0,0"}, {0, "1,0"}}}, Placement{Cell{0, 0}, std::nullopt}},
        {"off the board", {{{0, "0,0"}, {1, "1,1"}}}, std::nullopt},
        {"overlap", {{{0, "0,0"}, {1, "0,0"}}}, std::nullopt},
        {"unreadable", {{{0, "0;0"}}}, std::nullopt},
        {"out of range", {{{0, "2147483647,0"}}}, std::nullopt},
    };
    for (const Case& k : cases) EXPECT_EQ(ResolveRecord(k.prefs, *level.value), k.expected) << k.name;
}

TEST(LevelRules, NamesEveryBrokenRule) {
    // A 2 by 2 board filled by two vertical pairs, whose tray places in columns 0 and 3 leave two
    // empty columns between them. The cases below change these texts or the colour count.
    const char* goodPositions = "0,0|0,1|1,0|1,1|";
    const char* goodPieces = "0,0-0,1-0,0|1,0-1,1-3,0|";
    EXPECT_TRUE(ValidateShippedLevel({goodPositions, goodPieces}, 12).empty());
    struct Case { const char* name; LevelTexts texts; int colours; const char* expect; } cases[] = {
        {"unsorted board", {"0,1|0,0|1,0|1,1|", goodPieces}, 12, "column, row order"},
        {"no trailing bar", {"0,0|0,1|1,0|1,1", goodPieces}, 12, "written form"},
        {"tiles out of order", {goodPositions, "0,1-0,0-0,1|1,0-1,1-3,0|"}, 12, "out of order"},
        {"not connected", {goodPositions, "0,0-1,1-0,0|0,1-1,0-3,0|"}, 12, "connected"},
        {"cell left open", {goodPositions, "0,0-0,1-0,0|1,0-3,0|"}, 12, "covered 0 times"},
        {"cell covered twice", {goodPositions, "0,0-0,1-0,0|0,1-1,0-1,1-3,0|"}, 12, "covered 2 times"},
        {"extra off the board", {goodPositions, "0,0-0,1-0,0|1,0-1,1-3,0|5,5-6,0-r|"}, 12, "off the board"},
        {"too few colours", {goodPositions, goodPieces}, 1, "tile colours"},
        {"trays touch", {goodPositions, "0,0-0,1-0,0|1,0-1,1-1,0|"}, 12, "touches piece 0"},
        {"tray too high", {goodPositions, "0,0-0,1-0,6|1,0-1,1-3,0|"}, 12, "tray grid"},
        {"board too wide", {"0,0|0,1|1,0|1,1|9,0,s|", goodPieces}, 12, "board's limits"},
        {"broken text", {"x|", goodPieces}, 12, "bad board entry"},
    };
    for (const Case& k : cases) {
        const auto problems = ValidateShippedLevel(k.texts, k.colours);
        // One change can break several rules: the piece added in "cell covered twice" also has its
        // tray cell (1,1) right beside piece 0's (0,1). So the expected words may stand in any of
        // the problems, not only the first.
        bool found = false;
        for (const std::string& p : problems) found |= p.find(k.expect) != std::string::npos;
        EXPECT_TRUE(found) << k.name << ": " << (problems.empty() ? "no problem" : problems.front());
    }
}

}  // namespace
}  // namespace HivoPuzzle
