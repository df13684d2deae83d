// The pointer's cost per frame on a block-puzzle-like screen: a 10 x 10 board of cells, each a UI image with
// a box collider, and a tray of buttons on a camera canvas. (a) a frame of dragging a piece: the move's UI
// raycast, the drag handler and the frame; (b) the collider query a game makes for the cell under the piece.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/render_context.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"

using namespace engine;

namespace {

// Follows the pointer, as a dragged piece does.
class Follow : public Component, public IDragHandler {
public:
    void OnDrag(PointerEventData& e) override {
        transform()->setPosition({e.worldPosition.x, e.worldPosition.y, transform()->position().z});
    }
};

struct Screen {
    World world;
    RenderContext rc;
    Camera* cam = nullptr;

    Screen() {
        World::setCurrent(&world);
        rc.screen = {720, 1280, 96, {}};
        world.setService<RenderContext>(&rc);
        cam = ui::mainCamera(world, Color::black());
        auto canvas = ui::canvas(world, "Canvas", cam);
        auto board = ui::node(canvas, "Board").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -200).size(680, 680)
                         .fill(Color::white());
        auto grid = ui::node(board, "Grid").stretch(20, 20, 20, 20).grid({62, 62}, {2, 2}, 10, TextAnchor::MiddleCenter);
        for (int i = 0; i < 100; ++i) {
            auto cell = ui::node(grid, "Cell" + std::to_string(i)).fill(Color::hex("#dddddd"));
            cell->addComponent<BoxCollider2D>()->size = {62, 62};
        }
        auto tray = ui::node(canvas, "Tray").anchor({0.5f, 0}).pos(0, 260).size(680, 200);
        for (int i = 0; i < 3; ++i) ui::button(tray, "Slot" + std::to_string(i), "").pos(-220 + 220.f * i, 0).size(180, 180);
        ui::node(tray, "Piece").pos(0, 0).size(150, 150).fill(Color::hex("#ef5b5b")).add<Follow>();
        frame();
    }
    ~Screen() {
        world.shutdown();
        world.setService<RenderContext>(nullptr);
        World::setCurrent(nullptr);
    }
    void feed(PlatformEvent::Type t, Vector2 screen, bool down) {
        Input::of(world).feed(PlatformEvent::pointer(t, {screen.x, 1280 - screen.y}, down));
    }
    void frame() {
        rc.beginFrame();
        world.frame(1.f / 60);
        rc.finishFrame();
    }
};

void BM_DragFrame(benchmark::State& state) {
    Screen s;
    s.feed(PlatformEvent::Type::PointerDown, {360, 260}, true);
    s.frame();
    float x = 360;
    for (auto _ : state) {
        x = x > 600 ? 120 : x + 3;
        s.feed(PlatformEvent::Type::PointerMove, {x, 700}, true);
        s.frame();
    }
    s.feed(PlatformEvent::Type::PointerUp, {x, 700}, false);
    s.frame();
}
BENCHMARK(BM_DragFrame);

void BM_CellUnderPiece(benchmark::State& state) {
    Screen s;
    float x = 0;
    for (auto _ : state) {
        x = x > 3 ? -3 : x + 0.01f;
        benchmark::DoNotOptimize(Physics2D::overlapPoint(s.world, {x, 1}));
    }
}
BENCHMARK(BM_CellUnderPiece);

}  // namespace
