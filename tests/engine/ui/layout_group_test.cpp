/*
 * Checks where layout groups place their children and what sizes they give them, using one 400 x
 * 300 group on a canvas. The tests configure the group, add items, step a frame and only then read
 * the rects, because the arrangement is expected to be complete after a frame. Later changes of
 * alignment, activity or child count get a further frame before positions or sizes are compared
 * again.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::expectNear;

// Children's top-left corners relative to the group's top-left corner, x right and y down, as a layout
// designer reads them.
class LayoutGroups : public ::testing::Test {
protected:
    testing::UiScreen screen;
    ui::Node canvas = ui::canvas(screen.world(), "Canvas");
    ui::Node group = ui::node(canvas, "Group").size(400, 300);

    ui::Node item(float w, float h) { return ui::node(group, "Item").size(w, h); }
    // Corner 1 is the top-left one. World y points up, so y is subtracted the other way round from
    // x to give a distance downwards.
    Vector2 topLeftOf(GameObject* go) {
        auto c = go->getComponent<RectTransform>()->getWorldCorners();
        auto g = group.rect()->getWorldCorners();
        return {c[1].x - g[1].x, g[1].y - c[1].y};
    }
};

TEST_F(LayoutGroups, VerticalStacksFromTheTopWithPaddingAndSpacing) {
    // Left padding 20 and top padding 30 place the first child; each next one starts after the
    // previous height plus spacing: 30 + 50 + 10 = 90, then 90 + 40 + 10 = 140.
    group.vertical(10, {20, 20, 30, 0}, TextAnchor::UpperLeft);
    auto a = item(100, 50), b = item(200, 40), c = item(50, 20);
    screen.frame();
    expectNear(topLeftOf(a), {20, 30});
    expectNear(topLeftOf(b), {20, 90});
    expectNear(topLeftOf(c), {20, 140});

    // Centre alignment centres each child across and the block along.
    group.vertical(10, {}, TextAnchor::MiddleCenter);
    screen.frame();
    // Three heights and two gaps make 130, so the block starts at (300 - 130) / 2 = 85. The last
    // child lies 50 + 10 + 40 + 10 = 110 further down, and its x is (400 - 50) / 2 = 175.
    float block = 50 + 40 + 20 + 20;
    expectNear(topLeftOf(a), {150, (300 - block) / 2});
    expectNear(topLeftOf(c), {175, (300 - block) / 2 + 110});
}

TEST_F(LayoutGroups, HorizontalControlsSizesAndSpreadsTheRest) {
    group.horizontal(0, {10, 10, 10, 10});
    auto* h = group.get<HorizontalLayoutGroup>();
    h->setChildControlSize(true, true);
    h->setChildForceExpand(true, true);
    // The 10 x 10 sizes are overwritten, because the group controls both axes; the preferred
    // widths decide the shares.
    auto a = item(10, 10).preferred(100, 20), b = item(10, 10).preferred(80, 20);
    screen.frame();
    // 380 wide inside the padding, 180 preferred: 100 each extra.
    expectNear(a.rect()->rect().size(), {200, 280});
    expectNear(b.rect()->rect().size(), {180, 280});
    expectNear(topLeftOf(b), {210, 10});

    // An inactive child takes no place; one that ignores layout keeps its own rect.
    b->setActive(false);
    auto free = item(30, 30);
    free.get<LayoutElement>()->ignoreLayout = true;
    screen.frame();
    expectNear(a.rect()->rect().size(), {380, 280});
    expectNear(free.rect()->rect().size(), {30, 30});
}

TEST_F(LayoutGroups, GridFillsRowsWithAFixedColumnCount) {
    group.grid({100, 50}, {10, 5}, 3, TextAnchor::UpperLeft);
    std::vector<ui::Node> cells;
    // The cell size replaces each item's own 1 x 1. Cells repeat every 110 across and 55 down, so
    // index 6 opens the third row at y = 110.
    for (int i = 0; i < 7; ++i) cells.push_back(item(1, 1));
    screen.frame();
    expectNear(topLeftOf(cells[0]), {0, 0});
    expectNear(topLeftOf(cells[2]), {220, 0});
    expectNear(topLeftOf(cells[3]), {0, 55});
    expectNear(topLeftOf(cells[6]), {0, 110});
    expectNear(cells[4].rect()->rect().size(), {100, 50});

    // Centred: the 320 x 160 block sits in the middle of 400 x 300.
    group.get<GridLayoutGroup>()->setChildAlignment(TextAnchor::MiddleCenter);
    screen.frame();
    expectNear(topLeftOf(cells[0]), {40, 70});

    // Flexible: as many columns as fit.
    group.get<GridLayoutGroup>()->setConstraint(GridLayoutGroup::Constraint::Flexible);
    int cols, rows;
    group.get<GridLayoutGroup>()->gridShape(7, cols, rows);
    EXPECT_EQ(cols, 3);  // 3 * 100 + 2 * 10 = 320 <= 400 < 430
    EXPECT_EQ(rows, 3);
}

TEST_F(LayoutGroups, ContentSizeFitterGrowsWithItsChildren) {
    group.vertical(10, {5, 5, 5, 5});
    auto* fitter = group.get<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    item(100, 50);
    item(100, 50);
    screen.frame();
    // Only the vertical fit is set, so the height follows the children while the width stays 400.
    EXPECT_NEAR(group.rect()->rect().height, 5 + 50 + 10 + 50 + 5, 1e-3f);
    item(100, 50);
    screen.frame();
    EXPECT_NEAR(group.rect()->rect().height, 5 + 50 + 10 + 50 + 10 + 50 + 5, 1e-3f);
    EXPECT_NEAR(group.rect()->rect().width, 400, 1e-3f);
}

}  // namespace
}  // namespace engine
