// One frame of the sliding-tile play scene on the largest shipped board, with the draw list built (null
// backend): while the player drags a tile (held short of a slide) and while the ball runs to the goal.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app_scenes.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_system.h"
#include "slidingball/ball_level_loader.h"
#include "slidingball/board.h"
#include "slidingball/level_check.h"

namespace {

using namespace RilvoBall;

// The first shipped level of the largest size.
int largestLevel() {
    int best = 0, bestSize = 0;
    for (int i = 0; i < BallConfig::levelCount; ++i)
        if (auto l = BallLevelLoader::LoadLevel("Classic", 0, i); l && l->size > bestSize) best = i, bestSize = l->size;
    return best;
}

struct PlayScene {
    engine::LogCapture quiet;
    engine::TestHost host;
    // The UI's render pass must come before the binding's end of frame, or the list is closed before it draws.
    engine::UiSystem& ui = engine::UiSystem::of(host.world());
    engine::NullRenderBinding render{host.world(), {720, 1280, 96, {}}};

    explicit PlayScene(int level) {
        registerAppScenes(host.world());
        host.settings().setInt("currentLevel", level);
        host.loadScene(5);
        host.step(5);
    }
    Board* board() { return Board::instance.get(); }
    engine::Vector2 screenPoint(engine::Vector3 boardLocal) {
        engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(board()->transform()->transformPoint(boardLocal));
        return {s.x, s.y};
    }
};

void BM_BallGameFrameWhileDragging(benchmark::State& state) {
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    PlayScene scene(largestLevel());
    Board* board = scene.board();
    // A movable tile beside an empty cell, pulled toward it by 0.15 of a cell and back, never far enough to slide.
    Tile* tile = nullptr;
    Cell toward;
    for (auto& [key, ref] : board->tiles)
        for (Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}})
            if (!tile && ref && board->CanMove(ref.get(), step)) tile = ref.get(), toward = step;
    if (!tile) {
        state.SkipWithError("no movable tile");
        return;
    }
    const engine::Vector3 home = tile->localPosition();
    const float w = board->cellWidth();
    const engine::Vector3 d{float(toward.x) * w * 0.15f, float(toward.y) * w * 0.15f, 0};
    scene.host.pointerDown(scene.screenPoint(home));
    scene.host.pointerMove(scene.screenPoint(home + d * 0.5f));
    scene.host.pointerMove(scene.screenPoint(home + d));
    if (!tile->isDragging) {
        state.SkipWithError("the tile does not follow the drag");
        return;
    }
    bool out = false;
    for (auto _ : state) {
        out = !out;
        scene.host.pointerMove(scene.screenPoint(out ? home + d : home));
    }
    state.counters["commands"] = double(scene.render.lastFrame().commands().size());
    state.counters["size"] = double(board->size);
}
BENCHMARK(BM_BallGameFrameWhileDragging)->Unit(benchmark::kMicrosecond);

void BM_BallGameFrameWhileTheBallRuns(benchmark::State& state) {
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    const int level = largestLevel();
    const Level record = *BallLevelLoader::LoadLevel("Classic", 0, level);
    const std::vector<SlideMove> solution = SolveLevel(record, false).solution;
    auto solved = [&](PlayScene& s) {
        for (const SlideMove& m : solution)
            if (Tile* t = s.board()->TileAt(m.from)) s.board()->OnMoveTileComplete(t, m.to);
    };
    auto scene = std::make_unique<PlayScene>(level);
    solved(*scene);
    for (auto _ : state) {
        scene->host.step();
        // The ball has reached the goal: start the level again, off the clock.
        Board* b = scene->board();
        if (!b || b->ballStep >= int(b->pathTiles.size())) {
            state.PauseTiming();
            scene = std::make_unique<PlayScene>(level);
            solved(*scene);
            state.ResumeTiming();
        }
    }
    state.counters["commands"] = double(scene->render.lastFrame().commands().size());
}
BENCHMARK(BM_BallGameFrameWhileTheBallRuns)->Unit(benchmark::kMicrosecond);

}  // namespace
