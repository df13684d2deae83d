// The six-sided game's fit test as a drag sees it: for every piece of the largest shipped level, the piece held
// over every board cell in turn (the nearest free cell, then GetBoardPositions and a lookup per tile), on an
// empty board and on one half covered.
#include <benchmark/benchmark.h>

#include "sixsided/game_level.h"
#include "sixsided/model/board_cover.h"
#include "sixsided/model/level_text.h"
#include "hex_levels.h"

namespace {

using namespace HivoPuzzle;

void RunEveryPieceOverEveryCell(benchmark::State& state, bool halfCovered) {
    const ParsedLevel level = bench::LargestShippedLevel().level;
    if (level.pieces.empty()) return state.SkipWithError("no shipped level");
    BoardCover cover(level.BoardCells());
    if (halfCovered)
        for (size_t i = 0; i < cover.Cells().size(); i += 2) cover.Cover(std::span(&cover.Cells()[i], 1));
    for (auto _ : state) {
        int fits = 0;
        for (const PieceDef& piece : level.pieces)
            for (Cell c : cover.Cells()) fits += cover.Fit(piece.tiles, BoardToLocal(c)).fits;
        benchmark::DoNotOptimize(fits);
    }
    state.counters["cells"] = double(cover.Size());
    state.counters["pieces"] = double(level.pieces.size());
}

void BM_HexFitEveryPieceEveryCell(benchmark::State& state) { RunEveryPieceOverEveryCell(state, false); }
BENCHMARK(BM_HexFitEveryPieceEveryCell)->Unit(benchmark::kMicrosecond);

void BM_HexFitEveryPieceEveryCellHalfCovered(benchmark::State& state) { RunEveryPieceOverEveryCell(state, true); }
BENCHMARK(BM_HexFitEveryPieceEveryCellHalfCovered)->Unit(benchmark::kMicrosecond);

}  // namespace
