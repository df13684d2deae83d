/*
 * Checks the scale that fits a play area of fixed design size into the room it has. Two tests feed
 * tables of sizes straight to FitScale; the last puts the component under a parent, steps a test
 * host and reads back the local scale, before and after the parent is resized.
 */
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

// The tray's bottom, 565 units below the centre, stays above a banner over the bottom of the window.
TEST(PlayAreaFit, TheContentKeptClearStaysAboveTheBanner) {
    // The design's half height is 640, so a banner of 100 leaves 540 below the centre for content
    // that needs 565, hence 540 / 565. A banner of 60 leaves 580 and changes nothing.
    struct Case { const char* what; engine::Vector2 available; float banner, scale; };
    const Case cases[] = {
        {"no banner", {720, 1280}, 0, 1.f},
        {"a banner within the design's own bottom margin", {720, 1280}, 60, 1.f},
        {"a taller banner", {720, 1280}, 100, 540.f / 565},
        {"a wide, low window", {1536, 1024}, 110, (512.f - 110) / 565},
        {"a tall window has room below the area", {720, 1600}, 100, 1.f},
        {"never below half the plain fit", {720, 1280}, 900, 0.5f},
    };
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(PlayAreaFit::FitScale({720, 1280}, k.available, 565, k.banner), k.scale) << k.what;
}

TEST(PlayAreaFit, FollowsItsParentWhenTheWindowChanges) {
    engine::TestHost host;
    auto parent = engine::ui::node(nullptr, "Screen").size(1000, 700);
    auto area = parent.child("Area").size(720, 1280);
    area.add<PlayAreaFit>();
    host.step();
    EXPECT_FLOAT_EQ(area->transform()->localScale().x, 700.f / 1280);
    // Half of 720 wide and still full height, so the width now decides: 360 / 720 = 0.5.
    parent.size(360, 1280);
    host.step();
    EXPECT_FLOAT_EQ(area->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(area->transform()->localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(area->transform()->localScale().z, 1.f);
}

}  // namespace
