#include "blockpuzzle/play_area_fit.h"

#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "engine/ui/ui_builder.h"

namespace {

TEST(PlayAreaFit, TheAreaScalesByTheTighterSide) {
    struct Case { engine::Vector2 available; float scale; };
    const Case cases[] = {
        {{720, 1280}, 1.f},     // the design itself
        {{1440, 2560}, 2.f},    // twice as large
        {{1000, 700}, 700.f / 1280},   // wide: the height decides
        {{450, 1000}, 450.f / 720},    // tall: the width decides
        {{0, 1280}, 1.f},       // a rectangle not laid out yet
        {{-5, 10}, 1.f},
    };
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(PlayAreaFit::FitScale({720, 1280}, k.available), k.scale) << k.available.x << "x" << k.available.y;
}

TEST(PlayAreaFit, FollowsItsParentWhenTheWindowChanges) {
    engine::TestHost host;
    auto parent = engine::ui::node(nullptr, "Screen").size(1000, 700);
    auto area = parent.child("Area").size(720, 1280);
    area.add<PlayAreaFit>();
    host.step();
    EXPECT_FLOAT_EQ(area->transform()->localScale().x, 700.f / 1280);
    parent.size(360, 1280);
    host.step();
    EXPECT_FLOAT_EQ(area->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(area->transform()->localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(area->transform()->localScale().z, 1.f);
}

}  // namespace
