/*
 * Checks how block shapes are chosen and described: weights fill a pool of template indices, the
 * pool and any saved names fill a three-slot tray, and the shape catalogues obey the rules the
 * board relies on. The pool and tray tests use small made-up template lists and seeded random
 * sources, so their results repeat. The catalogue tests walk the real lists and try the shapes on
 * empty boards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "blockpuzzle/block_board.h"
#include "blockpuzzle/fit_rule.h"
#include "blockpuzzle/shape_pool.h"

namespace {

// Names follow position, T0, T1 and so on, so a test can ask for a template by name and predict
// its index.
std::vector<ShapeTemplate> weighted(std::initializer_list<int> weights) {
    std::vector<ShapeTemplate> t;
    int i = 0;
    for (int w : weights) t.push_back({"T" + std::to_string(i++), {{0, 0}}, w, "red"});
    return t;
}

std::map<int, int> counts(const std::vector<int>& pool) {
    std::map<int, int> m;
    for (int i : pool) ++m[i];
    return m;
}

TEST(ShapePool, EachDrawnTemplateAppearsByItsWeight) {
    // Index 0 has weight 0 and must vanish; 3 and 20 stand out from the ones around them, so a
    // shifted index or a wrong cut-off changes the counts.
    std::vector<int> w(21, 1);
    w[0] = 0;
    w[3] = 4;
    w[20] = 5;
    std::vector<ShapeTemplate> t;
    for (size_t i = 0; i < w.size(); ++i) t.push_back({"T" + std::to_string(i), {{0, 0}}, w[i], "red"});

    // Classic without help stops at index 18, the first 19 templates; with help, or in the other
    // modes, the list is used to its end at 20.
    struct Case { GamePlayModeType mode; bool help; int last; };
    for (Case c : {Case{GamePlayModeType::classic, false, 18}, Case{GamePlayModeType::classic, true, 20},
                   Case{GamePlayModeType::plus, false, 20}, Case{GamePlayModeType::hivo, false, 20}}) {
        engine::Random random(7);
        std::vector<int> pool;
        BuildShapePool(pool, t, c.mode, c.help, random);
        auto m = counts(pool);
        // The highest index is read before the m[i] lookups below, because those insert a zero
        // entry for a missing key and would hide a pool that ends too early.
        EXPECT_EQ(m.rbegin()->first, c.last) << ModeName(c.mode) << c.help;
        EXPECT_EQ(m.count(0), 0u);
        EXPECT_EQ(m[3], 4);
        for (int i = 1; i <= c.last; ++i)
            if (i != 3) {
                EXPECT_EQ(m[i], w[static_cast<size_t>(i)]) << i;
            }
    }
}

TEST(ShapePool, AShortClassicListDrawsFromWhatItHas) {
    engine::Random random(1);
    std::vector<int> pool;
    BuildShapePool(pool, weighted({2, 3}), GamePlayModeType::classic, false, random);
    // Two templates are far fewer than the classic count, so the pool is just 2 + 3 entries.
    EXPECT_EQ(pool.size(), 5u);
}

TEST(ShapePool, TheShuffleKeepsTheItemsAndRepeatsForASeed) {
    std::vector<int> a(50), b;
    for (int i = 0; i < 50; ++i) a[static_cast<size_t>(i)] = i;
    b = a;
    engine::Random r1(99), r2(99);
    ShuffleGenericList(a, r1);
    ShuffleGenericList(b, r2);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    // Without this, a shuffle that did nothing would pass the checks above.
    EXPECT_NE(a, sorted);
}

TEST(ShapePool, TheDealNeverDrawsAWeightZeroTemplateButRestoresOneByName) {
    auto t = weighted({0, 1, 0, 2});
    engine::Random random(5);
    std::vector<int> pool;
    BuildShapePool(pool, t, GamePlayModeType::plus, false, random);
    std::set<int> drawn;
    // The pool holds 1, 3, 3, and 1500 draws leave practically no chance of missing either index.
    for (int i = 0; i < 500; ++i)
        for (int s : DealTray({"", "", ""}, t, pool, random)) drawn.insert(s);
    EXPECT_EQ(drawn, (std::set<int>{1, 3}));

    // A saved name wins over weight, so T2 comes back although the pool lacks it. An unknown name
    // falls back to a draw, and a name without the suffix is matched as it is.
    auto tray = DealTray({"T2(Clone)", "Nope(Clone)", "T0"}, t, pool, random);
    EXPECT_EQ(tray[0], 2);
    EXPECT_TRUE(tray[1] == 1 || tray[1] == 3);
    EXPECT_EQ(tray[2], 0);
}

TEST(ShapePool, ARefillAfterTheLastPlacementReusesItsSavedSlot) {
    // The names saved after the previous placement still name the last shape's slot.
    auto t = weighted({1, 1, 1});
    // With one index in the pool, a drawn slot must be 0, so the 2 in the middle can come only
    // from the saved name.
    std::vector<int> pool{0};
    engine::Random random(3);
    auto tray = DealTray({"", "T2(Clone)", ""}, t, pool, random);
    EXPECT_EQ(tray, (std::array<int, 3>{0, 2, 0}));
    EXPECT_EQ(DealTray({"", "", ""}, t, {}, random), (std::array<int, 3>{-1, -1, -1}));
}

TEST(ShapePool, SavedNamesLoseEveryCloneSuffix) {
    EXPECT_EQ(StripClone("Line3H(Clone)"), "Line3H");
    EXPECT_EQ(StripClone("Line3H(Clone)(Clone)"), "Line3H");
    EXPECT_EQ(StripClone(""), "");
    EXPECT_EQ(TemplateIndexForSavedName(weighted({1}), "(Clone)"), -1);
    EXPECT_EQ(TemplateIndexForSavedName(weighted({1}), ""), -1);
}

// Uses EXPECT throughout, so one bad template does not hide faults in the next. Only the first
// drawnCount entries count towards the positive weights, since a mode that draws from those alone
// needs something to draw.
void expectSoundCatalogue(const std::vector<ShapeTemplate>& list, int drawnCount, GamePlayModeType mode) {
    std::set<std::string> names;
    BlockBoard empty = BlockBoard::ForMode(mode);
    int positive = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const ShapeTemplate& t = list[i];
        EXPECT_TRUE(names.insert(t.name).second) << t.name;
        EXPECT_EQ(t.name.find("(Clone)"), std::string::npos);
        EXPECT_GE(t.blockProbability, 0) << t.name;
        if (static_cast<int>(i) < drawnCount && t.blockProbability > 0) ++positive;
        EXPECT_NE(std::find(t.cells.begin(), t.cells.end(), BlockShapeDetails{0, 0}), t.cells.end()) << t.name;
        // A set drops repeats, so a cell listed twice makes it smaller than the list.
        std::set<std::pair<int, int>> distinct;
        for (auto d : t.cells) distinct.insert({d.rowID, d.columnId});
        EXPECT_EQ(distinct.size(), t.cells.size()) << t.name;
        EXPECT_NE(FirstFitFor(empty, t.cells), nullptr) << t.name << " fits nowhere on an empty board";
        EXPECT_FALSE(t.colour.empty());
    }
    EXPECT_GT(positive, 0);
}

TEST(ShapeTemplates, TheShippedCataloguesAreSound) {
    const auto& square = SquareShapeTemplates();
    ASSERT_GT(square.size(), static_cast<size_t>(kClassicTemplateCount));
    expectSoundCatalogue(square, kClassicTemplateCount, GamePlayModeType::classic);
    expectSoundCatalogue(HivoShapeTemplates(), static_cast<int>(HivoShapeTemplates().size()), GamePlayModeType::hivo);
    // The classic family: one single cell, lines of 2 to 5 both ways, two squares, eight corners.
    std::map<size_t, int> bySize;
    for (int i = 0; i < kClassicTemplateCount; ++i) ++bySize[square[static_cast<size_t>(i)].cells.size()];
    // For size 3 that is two lines and four corners; size 4 has two lines and the small square;
    // size 5 again two lines and four corners.
    EXPECT_EQ(bySize, (std::map<size_t, int>{{1, 1}, {2, 2}, {3, 6}, {4, 3}, {5, 6}, {9, 1}}));
}

TEST(ShapeTemplates, SixSidedShapesAreConnectedOnTheSixSidedGrid) {
    auto adjacent = [](BlockShapeDetails a, BlockShapeDetails b) {
        // Six neighbours: the same row or column one step away, plus (1, -1) and (-1, 1). The
        // other diagonal, (1, 1), does not touch.
        int dr = b.rowID - a.rowID, dc = b.columnId - a.columnId;
        return (dr == 0 && (dc == 1 || dc == -1)) || (dc == 0 && (dr == 1 || dr == -1)) || (dr == 1 && dc == -1) ||
               (dr == -1 && dc == 1);
    };
    for (const ShapeTemplate& t : HivoShapeTemplates()) {
        std::vector<bool> reached(t.cells.size(), false);
        reached[0] = true;
        // Spreads from cell 0 until a whole pass reaches nothing new; a cell still unreached then
        // is cut off from the rest.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 0; i < t.cells.size(); ++i)
                for (size_t j = 0; j < t.cells.size(); ++j)
                    if (reached[i] && !reached[j] && adjacent(t.cells[i], t.cells[j])) reached[j] = grew = true;
        }
        EXPECT_TRUE(std::all_of(reached.begin(), reached.end(), [](bool b) { return b; })) << t.name;
    }
}

TEST(ShapeTemplates, PatternsAnchorAtTheCellNearestTheirCentre) {
    EXPECT_EQ(CellsFromPattern({"###"}), (std::vector<BlockShapeDetails>{{0, -1}, {0, 0}, {0, 1}}));
    EXPECT_EQ(CellsFromPattern({"##", "#."}), (std::vector<BlockShapeDetails>{{0, 0}, {0, 1}, {1, 0}}));
    // Cells (1, 2) and (2, 1) of the pattern are equally near the middle. The expected anchor is
    // (1, 2), the first in reading order, so the top right cell becomes (-1, 0).
    EXPECT_EQ(CellsFromPattern({"..#", "..#", "###"}),
              (std::vector<BlockShapeDetails>{{-1, 0}, {0, 0}, {1, -2}, {1, -1}, {1, 0}}));
}

}  // namespace
