// The block puzzle's game-over question: can any of the three tray shapes drop anywhere on the board? The worst
// case asks it of every cell: boards whose empty cells have no empty neighbour, so no shape of two or more cells
// fits anywhere, with the heaviest templates in the tray.
#include <benchmark/benchmark.h>

#include <vector>

#include "blockpuzzle/block_board.h"
#include "blockpuzzle/fit_rule.h"
#include "blockpuzzle/shape_template.h"

namespace {

const ShapeTemplate& named(const std::vector<ShapeTemplate>& list, const char* name) {
    for (const ShapeTemplate& t : list)
        if (t.name == name) return t;
    return list.front();
}

void runQuestion(benchmark::State& state, const BlockBoard& board, const std::vector<ShapeCells>& tray) {
    if (AnyShapeFits(board, tray)) state.SkipWithError("a shape fits: not the worst case");
    for (auto _ : state) {
        bool fits = AnyShapeFits(board, tray);
        benchmark::DoNotOptimize(fits);
    }
    state.counters["cells"] = double(board.BlockList().size());
}

void BM_GameOverQuestionSquareBoard(benchmark::State& state) {
    // A checkerboard: 50 empty cells, none beside another.
    BlockBoard board = BlockBoard::InitializeBlocks(
        10, 10, [](int, int) { return true; }, [](int r, int c) { return (r + c) % 2 == 0; });
    const auto& list = SquareShapeTemplates();
    std::vector<ShapeCells> tray{named(list, "Square3").cells, named(list, "Corner3BR").cells,
                                 named(list, "Line5H").cells};
    runQuestion(state, board, tray);
}
BENCHMARK(BM_GameOverQuestionSquareBoard);

void BM_GameOverQuestionSixSidedBoard(benchmark::State& state) {
    // Every third diagonal empty: no two empty cells are neighbours on the six-sided grid.
    BlockBoard board = BlockBoard::InitializeBlocks(
        9, 9, [](int r, int c) { return BlockBoard::CellExists(GamePlayModeType::hivo, r, c); },
        [](int r, int c) { return ((r - c) % 3 + 3) % 3 != 0; });
    const auto& list = HivoShapeTemplates();
    std::vector<ShapeCells> tray{named(list, "HexFlower").cells, named(list, "HexRhombusRow").cells,
                                 named(list, "HexLine2Slant").cells};
    runQuestion(state, board, tray);
}
BENCHMARK(BM_GameOverQuestionSixSidedBoard);

void BM_FitTestEveryCellBothBoards(benchmark::State& state) {
    // The fit rule asked at every cell of both boards for three shapes, without stopping at a fit.
    BlockBoard square = BlockBoard::ForMode(GamePlayModeType::classic);
    BlockBoard hex = BlockBoard::ForMode(GamePlayModeType::hivo);
    square.setFilled(5, 5, true);
    hex.setFilled(4, 4, true);
    const auto& sq = SquareShapeTemplates();
    const auto& hx = HivoShapeTemplates();
    std::vector<ShapeCells> squareTray{sq[10].cells, sq[15].cells, sq[7].cells};
    std::vector<ShapeCells> hexTray{hx[18].cells, hx[12].cells, hx[3].cells};
    for (auto _ : state) {
        int fits = 0;
        for (ShapeCells shape : squareTray)
            for (const CellSlotData& c : square.BlockList()) fits += ShapeFitsAt(square, shape, c.rowId, c.columnId);
        for (ShapeCells shape : hexTray)
            for (const CellSlotData& c : hex.BlockList()) fits += ShapeFitsAt(hex, shape, c.rowId, c.columnId);
        benchmark::DoNotOptimize(fits);
    }
    state.counters["tests"] = double(3 * (square.BlockList().size() + hex.BlockList().size()));
}
BENCHMARK(BM_FitTestEveryCellBothBoards);

}  // namespace
