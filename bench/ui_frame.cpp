// One frame of a block-puzzle-like screen built from UI components: a 10 x 10 board of images on a sliced
// panel, a tray of three 5-cell shapes and a few texts, on a camera canvas. (a) the UI's layout pass and
// draw-list build through World::frame with a null backend (what every frame pays, idle frames included);
// (b) the same frame drawn by the software renderer on the dummy video driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/null/approx_font_metrics.h"
#include "engine/backend/sdl/sdl_renderer.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "engine/storage/assets.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"

using namespace engine;

namespace {

std::filesystem::path assetsDir() { return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets"; }

void buildBoardScreen(World& world) {
    const char* keys[] = {"demo/cell_empty", "demo/tile_red", "demo/tile_blue", "demo/tile_yellow",
                          "demo/tile_green"};
    Camera* cam = ui::mainCamera(world, Color::hex("#1e2230"));
    auto canvas = ui::canvas(world, "Canvas", cam);
    ui::node(canvas, "Score").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -60).size(600, 80)
        .text("Score 1234", 56).font("OpenSans-Bold");
    ui::node(canvas, "Best").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -140).size(600, 40).text("Best 9000", 30);
    auto panel = ui::node(canvas, "Board").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -200).size(680, 680)
                     .sliced("demo/panel");
    auto grid = ui::node(panel, "Grid").stretch(20, 20, 20, 20).grid({62, 62}, {2, 2}, 10, TextAnchor::MiddleCenter);
    for (int i = 0; i < 100; ++i) ui::node(grid, "Cell").image(keys[(i / 10 * 7 + i % 10 * 3) % 5]);
    const int shapes[3][5][2] = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
                                 {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
                                 {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}};
    auto tray = ui::node(canvas, "Tray").anchor({0.5f, 0}).pos(0, 260).size(680, 200);
    for (int s = 0; s < 3; ++s) {
        auto shape = ui::node(tray, "Shape").pos(-220 + 220 * float(s), 0).size(180, 180);
        for (const auto& c : shapes[s])
            ui::node(shape, "Cell").anchor({0, 1}).pivot({0, 1}).pos(36 * float(c[0]), -36 * float(c[1]))
                .size(34, 34).image(keys[1 + s]);
    }
    auto hint = ui::node(canvas, "Hint").anchor({0.5f, 0}).pos(0, 90).size(240, 90).sliced("demo/button");
    ui::node(hint, "Label").stretch().text("Hint", 40).font("OpenSans-Bold");
}

// (a) World frame: layout pass and draw-list build (null backend), then the loop's idle comparison.
void BM_UiFrameDrawList(benchmark::State& state) {
    assets::setRoot(assetsDir());
    World world;
    World::setCurrent(&world);
    ApproxFontMetrics fonts;
    RenderContext rc;
    rc.screen = {720, 1280, 96, {}};
    rc.fontMetrics = &fonts;
    world.setService<RenderContext>(&rc);
    buildBoardScreen(world);
    DrawList last;
    for (int i = 0; i < 2; ++i) {
        rc.beginFrame();
        world.frame(1.f / 60.f);
        rc.finishFrame();
        last = rc.list();
    }
    for (auto _ : state) {
        rc.beginFrame();
        world.frame(1.f / 60.f);
        rc.finishFrame();
        bool same = rc.list() == last;
        benchmark::DoNotOptimize(same);
        std::swap(rc.list(), last);
    }
    state.counters["commands"] = double(last.commands().size());
    world.setService<RenderContext>(nullptr);
    world.shutdown();
    World::setCurrent(nullptr);
}
BENCHMARK(BM_UiFrameDrawList)->Unit(benchmark::kMicrosecond);

// (b) The same frame built and then drawn by the software renderer (caches warm), at the desktop window size.
void BM_UiFrameSoftware(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    assets::setRoot(assetsDir());
    SdlWindow window({.width = 450, .height = 800, .hidden = true});
    SdlRenderer renderer(window.handle(), assetsDir() / "fonts", {.software = true});
    World world;
    World::setCurrent(&world);
    RenderContext rc;
    rc.screen = {450, 800, 96, {}};
    rc.fontMetrics = &renderer.fontMetrics();
    world.setService<RenderContext>(&rc);
    buildBoardScreen(world);
    auto frame = [&] {
        rc.beginFrame();
        world.frame(1.f / 60.f);
        rc.finishFrame();
        renderer.beginFrame(rc.clearColor);
        renderer.submit(rc.list());
        renderer.present();
    };
    for (int i = 0; i < 3; ++i) frame();
    for (auto _ : state) frame();
    state.counters["commands"] = double(rc.list().commands().size());
    state.counters["rasterisations"] = renderer.rasterisations();
    world.setService<RenderContext>(nullptr);
    world.shutdown();
    World::setCurrent(nullptr);
}
BENCHMARK(BM_UiFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
