#include "engine/render/render_context.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Each layer leaves a rect whose x is its tag, so the list shows who drew in which order.
std::vector<float> tags(const DrawList& l) {
    std::vector<float> out;
    for (const auto& g : l.geometries()) out.push_back(l.vertices(g)[0].position.x);
    return out;
}

TEST(RenderContext, LayersDrawAfterDirectAppendsInOrder) {
    RenderContext rc;
    auto tag = [](float t) { return [t](DrawList& l) { l.addRect({t, 0, 1, 1}, Color::white()); }; };
    rc.addLayer(RenderContext::kOverlayOrder, tag(9));
    rc.addLayer(10, tag(2));
    rc.addLayer(0, tag(1));
    rc.addLayer(10, tag(3));  // same order: after the earlier one
    rc.beginFrame();
    rc.list().addRect({0, 0, 1, 1}, Color::white());  // a Render-phase system
    rc.finishFrame();
    EXPECT_EQ(tags(rc.list()), (std::vector<float>{0, 1, 2, 3, 9}));
    rc.beginFrame();
    rc.finishFrame();
    EXPECT_EQ(tags(rc.list()), (std::vector<float>{1, 2, 3, 9}));  // cleared between frames
}

TEST(RenderContext, LayersMayRemoveThemselvesAndAddOthers) {
    RenderContext rc;
    int once = 0;
    int id = 0;
    id = rc.addLayer(0, [&](DrawList& l) {
        l.addRect({1, 0, 1, 1}, Color::white());
        rc.removeLayer(id);
        rc.addLayer(-1, [](DrawList& l2) { l2.addRect({5, 0, 1, 1}, Color::white()); });
        ++once;
    });
    rc.addLayer(1, [](DrawList& l) { l.addRect({2, 0, 1, 1}, Color::white()); });
    rc.beginFrame();
    rc.finishFrame();
    EXPECT_EQ(tags(rc.list()), (std::vector<float>{1, 2}));
    rc.beginFrame();
    rc.finishFrame();
    EXPECT_EQ(tags(rc.list()), (std::vector<float>{5, 2}));
    EXPECT_EQ(once, 1);
}

}  // namespace
}  // namespace engine
