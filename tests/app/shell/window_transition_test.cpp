/*
 * Drives WindowTransition on a headless host and checks where the content panel is, how opaque the
 * back layer is and whether the window still exists. Each test builds its own fixture, starts a
 * transition through WindowStackEvents or by a direct call, then moves the host's clock and
 * samples the result. The window goes through a weak-style check: its Ref turns false once the
 * object is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "shell/window_stack_events.h"
#include "shell/window_transition.h"

namespace {

constexpr float kRestX = 40;

// A stacked window: a red back layer and a content panel resting at x = 40.
struct WindowFixture {
    // Declared first, so it is destroyed last, after the references into its world.
    engine::TestHost host;
    engine::Ref<engine::GameObject> window, content;
    engine::Ref<engine::Image> back;
    engine::Ref<WindowTransition> transition;

    // Without content the content reference stays null, so x() may only be called on a fixture
    // built with it.
    explicit WindowFixture(bool withContent = true) {
        host.registerScene(0, "Windows", [this, withContent](engine::World& w) {
            auto canvas = engine::ui::canvas(w, "Canvas");
            auto win = engine::ui::node(canvas, "Window").stretch();
            auto backLay = engine::ui::node(win, "BackLay").stretch().fill(engine::Color(0.8f, 0.1f, 0.1f, 0));
            auto* t = win.add<WindowTransition>();
            t->BackLay = backLay.image();
            if (withContent) t->WindowContent = engine::ui::node(win, "Content").pos(kRestX, 10).size(300, 300).go();
            window = win.go();
            content = t->WindowContent;
            back = backLay.image();
            transition = t;
        });
        // Loading the scene runs the builder above, which fills the references before a test body
        // starts.
        host.loadScene(0);
    }
    float x() const { return content->transform()->localPosition().x; }
    float alpha() const { return back->color().a; }
};

TEST(WindowTransition, AddedSlidesInFromTheLeftAndFadesToSevenTenthsIgnoringTheTimeScale) {
    WindowFixture f;
    engine::Time::setTimeScale(0);
    ASSERT_TRUE(WindowStackEvents::OnWindowAdded(f.window.get()));
    f.host.step();
    // One step in, the panel is still more than 500 units left of its rest, so x is below -460.
    EXPECT_LT(f.x(), kRestX - 500);
    float peak = -1e9f;
    for (int i = 0; i < 30; ++i) {
        f.host.step();
        peak = std::max(peak, f.x());
    }
    engine::Time::setTimeScale(1);
    EXPECT_GT(peak, kRestX + 1) << "the ease overshoots before it settles";
    EXPECT_NEAR(f.x(), kRestX, 1e-3f);
    EXPECT_NEAR(f.content->transform()->localPosition().y, 10, 1e-4f);
    EXPECT_NEAR(f.alpha(), 0.7f, 1e-4f);
    EXPECT_NEAR(f.back->color().r, 0.8f, 1e-4f);
}

TEST(WindowTransition, RemovedSlidesOutToTheRightAndDestroysTheWindowHalfASecondLater) {
    WindowFixture f;
    WindowStackEvents::OnWindowAdded(f.window.get());
    f.host.advance(1);
    ASSERT_TRUE(WindowStackEvents::OnWindowRemove(f.window.get()));
    // 0.4 s lies between the end of the fade at 0.35 s and the destroy at 0.5 s.
    f.host.advance(0.4f);
    EXPECT_NEAR(f.alpha(), 0, 1e-4f) << "the 0.35 s fade ends before the destroy";
    ASSERT_TRUE(f.window);
    EXPECT_GT(f.x(), kRestX + 100);
    // The total is now 0.52 s, just past the half second.
    f.host.advance(0.12f);
    EXPECT_FALSE(f.window);
}

TEST(WindowTransition, NothingToAnimateDestroysAtOnce) {
    WindowFixture f;
    f.transition->doAnimateOnDestroy = false;
    f.transition->doFadeOutBacklayOnDestroy = false;
    f.transition->OnWindowRemove();
    // No step is taken first: the destroy must show as soon as the call returns.
    EXPECT_FALSE(f.window);
}

TEST(WindowTransition, WithoutContentOnlyTheBackLayerFadesThenTheWindowGoes) {
    WindowFixture f(false);
    f.transition->OnWindowAdded();
    f.host.advance(0.5f);
    EXPECT_NEAR(f.alpha(), 0.7f, 1e-4f);
    f.transition->OnWindowRemove();
    // The half-second wait holds without a slide too: the window is there at 0.45 s and gone at
    // 0.55 s.
    f.host.advance(0.45f);
    EXPECT_TRUE(f.window);
    EXPECT_NEAR(f.alpha(), 0, 1e-4f);
    f.host.advance(0.1f);
    EXPECT_FALSE(f.window);
}

TEST(WindowTransition, WithoutABackLayerTheFadesAreSkipped) {
    WindowFixture f;
    // Only the component loses its image; the fixture's own reference still reads the alpha, which
    // must stay at its initial 0.
    f.transition->BackLay = nullptr;
    f.transition->OnWindowAdded();
    f.transition->FadeInBackLayOnLoad();
    f.host.advance(0.5f);
    EXPECT_NEAR(f.x(), kRestX, 1e-3f);
    EXPECT_NEAR(f.alpha(), 0, 1e-4f);
}

TEST(WindowTransition, OpacityUpdateKeepsTheColour) {
    WindowFixture f;
    f.transition->OnOpacityUpdate(0.3f);
    const engine::Color c = f.back->color();
    EXPECT_FLOAT_EQ(c.a, 0.3f);
    EXPECT_FLOAT_EQ(c.r, 0.8f);
    EXPECT_FLOAT_EQ(c.g, 0.1f);
}

TEST(WindowTransition, SceneBoundOperationsAreMirroredAndKeepTheWindow) {
    WindowFixture f;
    f.transition->AnimateWindowOnLoad();
    f.host.step();
    EXPECT_GT(f.x(), kRestX + 300) << "enters from the right";
    f.host.advance(0.5f);
    EXPECT_NEAR(f.x(), kRestX, 1e-3f);
    // This entry fades to 0.5, not to the 0.7 that OnWindowAdded reaches.
    EXPECT_NEAR(f.alpha(), 0.5f, 1e-4f);

    f.transition->AnimateWindowOnDestroy();
    f.host.advance(0.5f);
    EXPECT_NEAR(f.x(), -600, 1e-3f) << "leaves to the left";
    EXPECT_NEAR(f.alpha(), 0, 1e-4f);
    f.host.advance(1);
    EXPECT_TRUE(f.window);
}

TEST(WindowTransition, ALongDurationLetsTheDestroyCutTheFadeShort) {
    WindowFixture f;
    f.transition->TransitionDuration = 1;
    // Starts the layer visible, so that the one-second fade is still under way when the window
    // goes.
    f.transition->OnOpacityUpdate(0.7f);
    f.transition->OnWindowRemove();
    f.host.advance(0.6f);
    EXPECT_FALSE(f.window);
    f.host.advance(1);  // the orphaned fade has no target left to call
}

}  // namespace
