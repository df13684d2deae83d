#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "widget_fixture.h"

namespace engine {
namespace {

// A vertical list 600 x 800 in the middle of the screen (x 60..660, y 240..1040) over content 2000 high,
// with a button in its first row.
class ScrollRectTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        view = ui::scrollView(canvas, "List", ui::ScrollAxis::Vertical);
        at(view, {360, 640});
        scroll = view.get<ScrollRect>();
        content = ui::scrollContent(view).rect();
        content->setSizeWithCurrentAnchors(Axis::Vertical, 2000);
        ui::Node row = ui::button(ui::scrollContent(view), "Row", "Row 1").anchor({0.5f, 1}).pos(0, -100).size(500, 150);
        row.get<Button>()->onClick.add([this] { ++clicks; });
        scroll->onValueChanged.add([this](Vector2 p) {
            ++changes;
            lastValue = p;
        });
        host.step();
    }
    float y() const { return content->anchoredPosition().y; }

    ui::Node view;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0, changes = 0;
    Vector2 lastValue{-1, -1};
};

TEST_F(ScrollRectTest, TappingARowClicksItAndDraggingScrollsInsteadOfClicking) {
    host.tap({360, 940});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(y(), 0);

    scroll->setInertia(false);
    host.drag({360, 900}, {360, 1200}, 8);  // the drag begins at the first 37.5 px step
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(y(), 300 - 37.5f, 1e-3f);
    EXPECT_GT(changes, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - (300 - 37.5f) / 1200, 1e-4f);
    EXPECT_NEAR(lastValue.y, scroll->verticalNormalizedPosition(), 1e-5f);
    host.step(10);
    EXPECT_NEAR(y(), 300 - 37.5f, 1e-3f);  // no inertia: it stays where it was let go
}

TEST_F(ScrollRectTest, AFlingKeepsGoingAndSlowsToAStop) {
    content->setSizeWithCurrentAnchors(Axis::Vertical, 20000);
    host.drag({360, 500}, {360, 800}, 4);  // 75 px a frame: 4500 px/s
    float released = y();
    EXPECT_GT(scroll->velocity().y, 1000);
    host.advance(0.25f);
    float later = y();
    EXPECT_GT(later, released + 100);
    float speedThen = scroll->velocity().y;
    host.advance(0.5f);
    EXPECT_LT(scroll->velocity().y, speedThen);
    host.advance(8);
    EXPECT_EQ(scroll->velocity().y, 0);
    float stopped = y();
    host.step(5);
    EXPECT_EQ(y(), stopped);
    // A finger on a moving list stops it.
    host.drag({360, 500}, {360, 800}, 4);
    host.advance(0.1f);
    host.pointerDown({360, 600});
    EXPECT_EQ(scroll->velocity().y, 0);
    host.pointerUp({360, 600});
}

TEST_F(ScrollRectTest, PulledPastTheTopItResistsAndSpringsBackToTheEdge) {
    host.drag({360, 900}, {360, 600}, 6);  // down by 300 at the top edge
    float pulled = y();
    EXPECT_LT(pulled, -20);
    EXPECT_GT(pulled, -250);  // less than the finger moved
    host.advance(2);
    EXPECT_NEAR(y(), 0, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vector2{});
    EXPECT_NEAR(lastValue.y, 1, 1e-5f);
    int settled = changes;
    host.step(10);
    EXPECT_EQ(changes, settled);  // still: nothing moves, nothing is reported

    host.drag({360, 500}, {360, 1100}, 6);  // well past the bottom: back to the last row
    host.drag({360, 500}, {360, 1100}, 6);
    host.drag({360, 500}, {360, 1100}, 6);
    host.advance(3);
    EXPECT_NEAR(y(), 1200, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
}

TEST_F(ScrollRectTest, ClampedNeverGoesPastTheEdges) {
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    host.drag({360, 900}, {360, 600}, 6);
    EXPECT_NEAR(y(), 0, 1e-3f);
    host.pointerDown({360, 300});
    for (int i = 1; i <= 20; ++i) host.pointerMove({360, 300 + 100.f * i});
    EXPECT_NEAR(y(), 1200, 1e-3f);
    host.pointerUp({360, 2300});
    host.advance(2);
    EXPECT_NEAR(y(), 1200, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 1200, 1e-3f);
    EXPECT_NEAR(lastValue.y, 0, 1e-5f);
    scroll->setNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(y(), 900, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    host.step(3);
    EXPECT_NEAR(y(), 900, 1e-3f);  // inside the bounds: nothing springs

    content->setSizeWithCurrentAnchors(Axis::Vertical, 400);  // shorter than the view: pinned to the top
    host.advance(2);
    EXPECT_NEAR(y(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, OnlyTheEnabledAxisMoves) {
    host.drag({300, 700}, {500, 900}, 5);
    EXPECT_EQ(content->anchoredPosition().x, 0);
    EXPECT_GT(y(), 100);
}

}  // namespace
}  // namespace engine
