/*
 * Checks that GridTile fills its parent with unscaled copies of a tile, placed evenly around the
 * parent's centre. One step lets the component build, then the copies are compared as a sorted
 * list of positions.
 */
#include "blockpuzzle/grid_tile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"

namespace {

TEST(GridTileTest, CopiesTheTileIntoAMosaicCentredOnTheParent) {
    engine::TestHost host;
    engine::ui::Node canvas = engine::ui::canvas(host.world(), "Canvas");
    // The node's size and scale differ from the sprite's own, so the test shows that spacing
    // follows the sprite and that copies drop the scale of 3.
    engine::ui::Node tile = engine::ui::node(canvas, "Tile").size(10, 10).scale(3).image("blockpuzzle/background_tile");
    engine::ui::Node parent = engine::ui::node(canvas, "Background").size(720, 1280);
    const engine::Vector2 s = tile.image()->sprite()->size;
    ASSERT_GT(s.x, 0);
    ASSERT_GT(s.y, 0);

    GridTile* grid = canvas.add<GridTile>();
    grid->tile = tile.go();
    grid->parentTransform = parent.go();
    grid->numRight = 2;
    grid->numTop = 3;
    host.step();

    // Two columns to each side and three rows up and down make 4 x 6 = 24.
    ASSERT_EQ(parent->childCount(), 24);
    std::vector<std::pair<float, float>> at;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* t = parent->child(i)->transform();
        EXPECT_EQ(t->localScale(), (engine::Vector3{1, 1, 1}));
        at.push_back({t->localPosition().x, t->localPosition().y});
    }
    std::sort(at.begin(), at.end());
    EXPECT_EQ(std::unique(at.begin(), at.end()), at.end());  // no two tiles on one spot
    for (auto [x, y] : at) {
        // Centres lie at half a tile plus whole tiles: 1.5 widths from the middle gives (1.5 -
        // 0.5) = 1.
        const float ix = (std::abs(x) - s.x / 2) / s.x, jy = (std::abs(y) - s.y / 2) / s.y;
        EXPECT_NEAR(ix, std::round(ix), 1e-4f);
        EXPECT_NEAR(jy, std::round(jy), 1e-4f);
        EXPECT_LT(ix, 2);
        EXPECT_LT(jy, 3);
    }
}

}  // namespace
