#pragma once
// Widget tests play through TestHost's headless 720 x 1280 screen with a main camera and a camera canvas at
// one canvas unit per pixel, so a screen point is a canvas point from the bottom-left corner.
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "engine/input/event_system.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"

namespace engine::testing {

class WidgetTest : public ::testing::Test {
protected:
    // The widgets' teardown callbacks (an input field ending its edit) run while the test's members live.
    void TearDown() override { host.world().shutdown(); }

    TestHost host;
    Camera* cam = ui::mainCamera(host.world(), Color::black());
    ui::Node canvas = ui::canvas(host.world(), "Canvas", cam);

    // Places a node with its centre at a canvas point from the bottom-left.
    static ui::Node& at(ui::Node& n, Vector2 p) { return n.anchor({0, 0}).pos(p.x, p.y); }
};

}  // namespace engine::testing
