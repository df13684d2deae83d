// One frame of the six-sided game scene with the largest shipped level while a piece is dragged over the board:
// the drag step (follow, fit test, highlight markers), the layout pass and the draw list built by the null
// backend, nothing drawn. One iteration is one frame with one pointer move.
#include <benchmark/benchmark.h>

#include "app_scenes.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "sixsided/piece.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/tile_region.h"
#include "hex_levels.h"

namespace {

using namespace HivoPuzzle;

void BM_HexGameFrameWhileDragging(benchmark::State& state) {
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    engine::setStderrLevel(engine::LogLevel::Warning);
    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 160, {}}};
    registerAppScenes(host.world());
    const int level = bench::LargestShippedLevel().number;
    PuzzleState::currentLevel = level;
    host.loadScene(3);
    host.advance(0.5f);
    TileRegion* region = TileRegion::instance.get();
    if (!region || region->pieces.empty()) return state.SkipWithError("the level did not load");
    Piece& piece = *region->pieces.front();
    // Lifted from the tray, then swept to and fro over the board.
    const engine::Vector2 press = host.screenPointOf(piece.tileCenter()->gameObject());
    host.pointerDown(press);
    host.pointerMove({press.x, press.y + 40});
    host.step(5);
    if (piece.status != PieceStatus::Dragging) return state.SkipWithError("the piece was not lifted");
    const engine::Vector2 a = host.screenPointOf(region->boardTiles.front()->gameObject());
    const engine::Vector2 b = host.screenPointOf(region->boardTiles.back()->gameObject());
    int i = 0;
    for (auto _ : state) {
        const float t = float(i++ % 32) / 31.f;
        const float u = (i / 32) % 2 ? 1 - t : t;
        host.pointerMove({a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u - 60});  // one frame
    }
    state.counters["level"] = level;
    // The UI appends to the frame's list after the null backend took it, so count the context's own list.
    state.counters["commands"] = double(render.context().list().commands().size());
    state.counters["boardCells"] = double(region->boardTiles.size());
    host.pointerUp(b);
    PuzzleState::Reset();
}
BENCHMARK(BM_HexGameFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
