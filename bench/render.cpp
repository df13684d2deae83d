// Frame cost of a block-puzzle-like screen: a 10 x 10 board of sprites, a tray of three shapes and a few
// texts. Building and comparing the draw list is what every frame pays (idle included); drawing it with the
// software renderer is what a changed frame pays on the slowest path.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/sdl_renderer.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/storage/assets.h"

using namespace engine;

namespace {

std::filesystem::path assetsDir() { return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets"; }

struct Scene {
    const Sprite* cells[5];
    const Sprite* panel;
    const Sprite* button;
    int score = 1234;

    Scene() {
        assets::setRoot(assetsDir());
        const char* keys[] = {"demo/cell_empty", "demo/tile_red", "demo/tile_blue", "demo/tile_yellow",
                              "demo/tile_green"};
        for (int i = 0; i < 5; ++i) cells[i] = &Sprites::get(keys[i]);
        panel = &Sprites::get("demo/panel");
        button = &Sprites::get("demo/button");
    }

    void build(DrawList& l) const {
        l.addRect({0, 0, 450, 800}, Color::hex("#1e2230"));
        l.addSliced(*panel, Rect{15, 120, 420, 420}, Color::white(), 0.75f);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                l.addSprite(*cells[(r * 7 + c * 3) % 5], {25.f + 40.f * float(c), 130.f + 40.f * float(r), 38, 38});
        // The tray: three shapes of four cells, drawn smaller.
        const int shape[3][4][2] = {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}},
                                    {{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
        for (int s = 0; s < 3; ++s)
            for (const auto& cell : shape[s])
                l.addSprite(*cells[1 + s], {40.f + 140.f * float(s) + 26.f * float(cell[0]),
                                            600.f + 26.f * float(cell[1]), 25, 25});
        TextCommand t;
        t.text = "Score " + std::to_string(score);
        t.font = "OpenSans-Bold";
        t.size = 32;
        t.color = Color::white();
        t.box = {0, 40, 450, 50};
        t.align = TextAlign::Center;
        l.addText(t);
        t.text = "Best 9000";
        t.size = 18;
        t.box = {0, 85, 450, 30};
        l.addText(t);
        l.addSliced(*button, Rect{150, 720, 150, 56});
        t.text = "Hint";
        t.size = 24;
        t.box = {150, 720, 150, 56};
        t.verticalAlign = TextVerticalAlign::Middle;
        l.addText(t);
    }
};

// (a) What the loop does every frame: refill the list and compare it with the last one.
void BM_BuildAndCompareDrawList(benchmark::State& state) {
    Scene scene;
    DrawList list, last;
    scene.build(last);
    for (auto _ : state) {
        list.clear();
        scene.build(list);
        bool same = list == last;
        benchmark::DoNotOptimize(same);
        std::swap(list, last);
    }
    state.counters["commands"] = double(last.commands().size());
}
BENCHMARK(BM_BuildAndCompareDrawList);

// (b) A changed frame through the software renderer on the dummy video driver (caches warm).
void BM_DrawSoftware(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Scene scene;
    SdlWindow window({.width = 450, .height = 800, .hidden = true});
    SdlRenderer renderer(window.handle(), assetsDir() / "fonts", {.software = true});
    DrawList list;
    scene.build(list);
    for (auto _ : state) {
        renderer.beginFrame(Color::hex("#1e2230"));
        renderer.submit(list);
        renderer.present();
    }
    state.counters["rasterisations"] = renderer.rasterisations();
}
BENCHMARK(BM_DrawSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
