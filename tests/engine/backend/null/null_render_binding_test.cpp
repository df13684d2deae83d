/*
 * Follows a text from a component to the backend: the label adds a layer to the world's
 * RenderContext, each frame runs that layer into a draw list, and the binding keeps the last list
 * for the test to read. The binding has to exist before the scene loads, since the label asks for
 * the service as it is enabled.
 */
#include "engine/backend/null/null_render_binding.h"

#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Draws a label sized by the world's font metrics while enabled, as a UI text would.
class Label : public Component {
public:
    std::string text = "Hello";
    void OnEnable() override {
        auto* rc = world().service<RenderContext>();
        // The layer reads the text anew each frame, so a change shows up without adding the layer
        // again.
        layer_ = rc->addLayer(0, [this, rc](DrawList& l) {
            float w = rc->fontMetrics->measure("", 20, text);
            l.addText({.text = text, .size = 20, .color = Color::white(), .box = {0, 0, w, 30}});
        });
    }
    void OnDisable() override {
        // Looked up again instead of kept, because the context may be gone by the time the
        // component is disabled.
        if (auto* rc = world().service<RenderContext>()) rc->removeLayer(layer_);
    }

private:
    int layer_ = 0;
};

TEST(NullRenderBinding, EachFrameListReachesTheBackend) {
    TestHost host;
    NullRenderBinding render(host.world());
    host.registerScene(0, "Test", [](World& w) { w.createObject("Label")->addComponent<Label>(); });
    host.loadScene(0);
    ASSERT_EQ(render.lastFrame().texts().size(), 1u);
    EXPECT_EQ(render.lastFrame().texts()[0].text, "Hello");
    EXPECT_GT(render.lastFrame().texts()[0].box.width, 0);
    host.find("Label")->getComponent<Label>()->text = "Bye";
    host.step();
    EXPECT_EQ(render.lastFrame().texts()[0].text, "Bye");
    host.find("Label")->setActive(false);
    host.step();
    EXPECT_TRUE(render.lastFrame().empty());
    EXPECT_EQ(render.backend().framesPresented(), 3);
    EXPECT_EQ(host.world().service<Platform>(), &render.platform());
}

}  // namespace
}  // namespace engine
