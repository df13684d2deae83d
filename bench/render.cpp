// Frame cost of a block-puzzle-like screen: a 10 x 10 board of sprites, a tray of three shapes and a few
// texts. Building and comparing the draw list is what every frame pays (idle included); drawing it with the
// software renderer is what a changed frame pays on the slowest path.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/sdl_renderer.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/core/world.h"
#include "engine/render/ortho_camera.h"
#include "engine/render/render_context.h"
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

// What a drawn object carries until the UI module's image and text components exist.
class SpriteTag : public Component {
public:
    const Sprite* sprite = nullptr;
    Vector2 size{1, 1};  // world units
    std::string text;    // drawn as a text run when set
};

// (a) with the World: a frame of objects (board, tray, labels) whose Render-phase system walks the hierarchy
// into the RenderContext, then the idle comparison against the last frame.
void BM_WorldFrameToDrawList(benchmark::State& state) {
    Scene scene;
    World world;
    World::setCurrent(&world);
    RenderContext rc;
    world.setService<RenderContext>(&rc);
    OrthoCamera cam;
    const Vector2 screen{450, 800};
    GameObject* board = world.createObject("Board");
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            GameObject* cell = world.createObject("Cell", board);
            cell->transform()->setLocalPosition({-2.25f + 0.5f * float(c), 2.f - 0.5f * float(r), 0});
            auto* tag = cell->addComponent<SpriteTag>();
            tag->sprite = scene.cells[(r * 7 + c * 3) % 5];
            tag->size = {0.48f, 0.48f};
        }
    GameObject* tray = world.createObject("Tray");
    for (int s = 0; s < 3; ++s) {
        GameObject* shape = world.createObject("Shape", tray);
        shape->transform()->setLocalPosition({-1.5f + 1.5f * float(s), -3.5f, 0});
        for (int k = 0; k < 4; ++k) {
            GameObject* cell = world.createObject("Cell", shape);
            cell->transform()->setLocalPosition({0.3f * float(k % 2), 0.3f * float(k / 2), 0});
            auto* tag = cell->addComponent<SpriteTag>();
            tag->sprite = scene.cells[1 + s];
            tag->size = {0.28f, 0.28f};
        }
    }
    for (const char* label : {"Score 1234", "Best 9000", "Hint"}) {
        auto* tag = world.createObject(label)->addComponent<SpriteTag>();
        tag->text = label;
    }
    auto walk = [&](auto& self, GameObject* go) -> void {
        if (!go->activeInHierarchy()) return;
        if (auto* tag = go->getComponent<SpriteTag>()) {
            Vector2 p = cam.worldToScreen(go->transform()->position().xy(), screen);
            float ppu = cam.pixelsPerUnit(screen);
            if (tag->sprite) {
                Vector2 half = tag->size * (ppu / 2);
                rc.list().addSprite(*tag->sprite, {p.x - half.x, p.y - half.y, 2 * half.x, 2 * half.y});
            } else {
                TextCommand t;
                t.text = tag->text;
                t.size = 24;
                t.box = {p.x - 100, p.y - 20, 200, 40};
                t.align = TextAlign::Center;
                rc.list().addText(t);
            }
        }
        for (int i = 0; i < go->childCount(); ++i) self(self, go->child(i));
    };
    world.addSystem(Phase::Render, [&] {
        for (int i = 0; i < world.rootCount(); ++i) walk(walk, world.root(i));
    });
    DrawList last;
    world.frame(1.f / 60.f);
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
BENCHMARK(BM_WorldFrameToDrawList);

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

// (c) The home screen's glow (750 x 750 px in a 450 x 800 window, soft art rasterised small) drawn the first
// time: the SVG raster and its enlargement, then one copy.
void BM_FirstDrawOfTheHomeGlow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    assets::setRoot(assetsDir());
    const Sprite& glow = Sprites::get("home/glow");
    SdlWindow window({.width = 450, .height = 800, .hidden = true});
    DrawList list;
    list.addSprite(glow, {-150, -219, 750, 750});
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = std::make_unique<SdlRenderer>(window.handle(), assetsDir() / "fonts",
                                                      SdlRendererOptions{.software = true});
        state.ResumeTiming();
        renderer->beginFrame(Color::hex("#1e2230"));
        renderer->submit(list);
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }
    state.counters["raster_scale"] = glow.rasterScale;
}
BENCHMARK(BM_FirstDrawOfTheHomeGlow)->Unit(benchmark::kMillisecond);

}  // namespace
