// The falling-bricks game scene as the program builds it. (a) One frame while four rows are being cleared (the
// cells' bursts animating, the wait before the rows above drop), with the draw list built, as every frame of a
// clear pays. (b) The landing resolution on a full field: the full-row scan, and a landing that completes the
// bottom four of twenty filled rows (the scan, then the removal of forty cells with their bursts).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/backend/null/approx_font_metrics.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "engine/storage/assets.h"
#include "fallingbricks/brick.h"
#include "fallingbricks/drobix_scenes.h"
#include "fallingbricks/game_scene.h"
#include "fallingbricks/main_controller.h"

namespace {

using Drobix::Brick;
using Drobix::MainController;
using Cell = Drobix::Rules::Cell;

std::filesystem::path assetsDir() { return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets"; }

struct Game {
    engine::TestHost host;
    engine::ApproxFontMetrics fonts;
    engine::RenderContext rc;

    Game() {
        engine::assets::setRoot(assetsDir());
        rc.screen = {720, 1280, 96, {}};
        rc.fontMetrics = &fonts;
        host.world().setService<engine::RenderContext>(&rc);
        Drobix::RegisterGameScene(host.world());
        host.loadScene(Drobix::Scenes::kGame);
        frame();
    }
    ~Game() { host.world().setService<engine::RenderContext>(nullptr); }

    MainController* mc() { return MainController::instance.get(); }
    void frame() {
        rc.beginFrame();
        host.world().frame(engine::TestHost::kStep);
        rc.finishFrame();
    }
    void clearField() {
        while (!mc()->staticBricks.empty()) mc()->RemoveBrick(mc()->staticBricks.back().get());
        mc()->currentBrick = nullptr;
    }
    // Twenty rows, each full but for column 0, as landed bricks of four cells; then an upright bar resting in
    // column 0 of the bottom four rows as the brick under control.
    void fillField() {
        clearField();
        std::vector<Cell> cells;
        for (int y = 0; y < Drobix::Rules::kEndRow; ++y)
            for (int x = 1; x < Drobix::Rules::NUM_COL; ++x) cells.push_back({x, y});
        for (size_t i = 0; i < cells.size(); i += 4)
            mc()->SpawnStaticBrick(std::vector<Cell>(cells.begin() + long(i),
                                                     cells.begin() + long(std::min(i + 4, cells.size()))), 0);
        mc()->SpawnABrick(5, 0, 1, true);
    }
};

void BM_GameFrameDuringFourRowClear(benchmark::State& state) {
    Game g;
    size_t commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.fillField();
        g.mc()->currentBrick->movable = false;
        g.frame();
        g.mc()->OnBrickStopped();  // the four rows start to clear
        state.ResumeTiming();
        // The clear's wait: 24 frames of bursts and the field at rest.
        for (int f = 0; f < 24; ++f) g.frame();
        commands = g.rc.list().commands().size();
    }
    state.SetItemsProcessed(state.iterations() * 24);
    state.counters["commands"] = double(commands);
}
BENCHMARK(BM_GameFrameDuringFourRowClear)->Unit(benchmark::kMillisecond);

void BM_FullRowScanOnAFullField(benchmark::State& state) {
    Game g;
    g.fillField();
    for (auto _ : state) {
        auto rows = g.mc()->GetClearRows();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["bricks"] = double(g.mc()->staticBricks.size());
}
BENCHMARK(BM_FullRowScanOnAFullField)->Unit(benchmark::kMicrosecond);

void BM_LandingThatClearsFourOfTwentyRows(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        state.PauseTiming();
        g.fillField();
        g.frame();
        state.ResumeTiming();
        bool clearing = g.mc()->ResolveLanding();
        benchmark::DoNotOptimize(clearing);
    }
}
BENCHMARK(BM_LandingThatClearsFourOfTwentyRows)->Unit(benchmark::kMicrosecond);

}  // namespace
