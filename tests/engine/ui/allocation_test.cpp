// A steady UI frame (layout pass and draw-list build) must not touch the heap: count every operator new in
// this binary.
#include <gtest/gtest.h>

#include "engine/testing/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"


namespace engine {
namespace {

// Puts many kinds of content into one tree: a sliced and masked panel, a grid of 60 images,
// best-fit text, a faded group and a radial fill. An allocation in the layout or drawing of one of
// them fails the test.
TEST(UiAllocation, SteadyFramesAllocateNothing) {
    testing::UiScreen screen;
    Camera* cam = ui::mainCamera(screen.world(), Color::black());
    auto canvas = ui::canvas(screen.world(), "Canvas", cam);
    auto panel = ui::node(canvas, "Panel").size(600, 600).sliced("demo/panel").mask();
    auto grid = ui::node(panel, "Grid").stretch(10, 10, 10, 10).grid({50, 50}, {4, 4}, 10);
    for (int i = 0; i < 60; ++i) ui::node(grid, "Cell").image(i % 2 ? "demo/tile_red" : "demo/cell_empty");
    ui::node(canvas, "Title").anchor({0.5f, 1}).size(600, 100).text("A title that is longer than a short string", 40)
        .bestFit(10, 40);
    ui::node(canvas, "Faded").canvasGroup(0.5f).size(200, 200).hexagon(Color::white());
    auto fill = ui::node(canvas, "Ring").size(100, 100).image("demo/ring");
    fill.image()->setType(Image::Type::Filled);
    fill.image()->setFillMethod(Image::FillMethod::Radial360);
    fill.image()->setFillAmount(0.6f);
    // Buffers and caches that grow on first use get to do so here, before counting starts.
    for (int i = 0; i < 3; ++i) screen.frame();

    UiSystem& ui = UiSystem::of(screen.world());
    DrawList& list = screen.rc.list();
    // Building the screen has already allocated, so the difference is what counts.
    long before = engine::testing::allocations();
    for (int i = 0; i < 50; ++i) {
        ui.layoutNow();
        list.clear();
        ui.buildDrawList(list);
    }
    EXPECT_EQ(engine::testing::allocations() - before, 0);
    // Guards against an empty result: a list with nothing drawn would also allocate nothing.
    EXPECT_GT(list.commands().size(), 60u);
}

}  // namespace
}  // namespace engine
