// The hint chain's steps between neighbouring cells, and the shape each hint cell shows.
#include <gtest/gtest.h>

#include <vector>

#include "slidingball/ball_palette.h"
#include "slidingball/slide_rules.h"
#include "slidingball/tile_hint.h"

namespace {

using RilvoBall::Cell;
using RilvoBall::HintChainOffsets;

TEST(HintChainOffsets, EachCellPointsAtItsNeighboursOnThePath) {
    using Steps = std::vector<std::vector<Cell>>;
    EXPECT_EQ(HintChainOffsets({{0, 0}, {1, 0}}), (Steps{{{1, 0}}, {{-1, 0}}}));
    EXPECT_EQ(HintChainOffsets({{0, 0}, {0, 1}, {1, 1}}), (Steps{{{0, 1}}, {{0, -1}, {1, 0}}, {{-1, 0}}}));
    // Too short for a chain: nothing to build, and no crash.
    EXPECT_TRUE(HintChainOffsets({{2, 2}}).empty());
    EXPECT_TRUE(HintChainOffsets({}).empty());
}

TEST(HintChainOffsets, EveryStepOfAnAdjacentPathHasAShape) {
    const std::vector<Cell> path = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}, {0, 3}};
    const auto& shapes = RilvoBall::HintShapeRecords();
    for (const auto& steps : HintChainOffsets(path))
        EXPECT_LT(RilvoBall::FindHintShape(shapes, steps), int(shapes.size()));
    // A jump between cells that are not neighbours matches no shape: the cell keeps its template picture.
    auto jump = HintChainOffsets({{0, 0}, {2, 0}});
    EXPECT_EQ(RilvoBall::FindHintShape(shapes, jump[0]), int(shapes.size()));
}

}  // namespace
