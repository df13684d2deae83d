/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rect and a transform
 * position, and how both follow later changes. Most tests hang children under one 400 x 300 parent
 * and compare with values worked out by hand from its edges at x -200 and 200, y -150 and 150.
 * Apart from one case that steps a frame, results are read straight after the setters, so a layout
 * that waited for the next frame would fail here.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::expectNear;

// A 400 x 300 parent with its pivot at the centre, at the world origin.
class RectLayout : public ::testing::Test {
protected:
    testing::UiScreen screen;
    RectTransform* parent = nullptr;

    void SetUp() override {
        parent = ui::node(nullptr, "Parent").size(400, 300).rect();
        // With the parent at the origin and unscaled, a child's local position equals its world
        // position, which lets the tests use either.
        parent->gameObject()->transform()->setPosition({0, 0, 0});
    }
    RectTransform* child(const char* name = "Child") { return ui::node(parent->gameObject(), name).rect(); }
};

struct LayoutCase {
    const char* name;
    // Size is the anchor span times the parent size, plus sizeDelta. The local position is the
    // point at the pivot's fraction between the anchors, plus the anchored position. For "stretch
    // with margins" the width is 400 - 20 = 380 and x is 0 + 5 = 5.
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // The rect's x and y are minus the pivot times the size: a pivot of .5 on a width of 380 gives
    // -190, and a pivot of 0 gives 0.
    Rect wantRect;        // local, relative to the pivot
    Vector2 wantLocal;    // local position in the parent
};

TEST_F(RectLayout, TableOfAnchorsPivotsAndSizes) {
    const LayoutCase cases[] = {
        {"centre point", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        {"centre moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, -20}, {100, 50}, {-50, -25, 100, 50}, {10, -20}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {80, 40}, {0, -40, 80, 40}, {-200, 150}},
        {"bottom-right, pivot centre", {1, 0}, {1, 0}, {.5f, .5f}, {-40, 20}, {80, 40}, {-40, -20, 80, 40}, {160, -130}},
        {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-200, -150, 400, 300}, {0, 0}},
        {"stretch with margins", {0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {-20, -40}, {-190, -130, 380, 260}, {5, 0}},
        {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 60}, {-200, -60, 400, 60}, {0, 140}},
        {"left column, pivot right", {0, 0}, {0, 1}, {1, .5f}, {50, 0}, {50, 0}, {-50, -150, 50, 300}, {-150, 0}},
        {"half anchors", {.25f, .25f}, {.75f, .75f}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 200, 150}, {-100, -75}},
    };
    for (const auto& c : cases) {
        // Names the failing row, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        RectTransform* rt = child(c.name);
        rt->setAnchors(c.anchorMin, c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchored);
        Rect r = rt->rect();
        EXPECT_NEAR(r.x, c.wantRect.x, 1e-3f);
        EXPECT_NEAR(r.y, c.wantRect.y, 1e-3f);
        EXPECT_NEAR(r.width, c.wantRect.width, 1e-3f);
        EXPECT_NEAR(r.height, c.wantRect.height, 1e-3f);
        expectNear(rt->gameObject()->transform()->localPosition().xy(), c.wantLocal);
    }
}

TEST_F(RectLayout, OffsetsAreCornersRelativeToTheirAnchors) {
    RectTransform* rt = child();
    rt->setAnchors({0, 0}, {1, 1});
    // The two offsets are set separately, and reading both back at the end shows that setting the
    // second leaves the first intact.
    rt->setOffsetMin({10, 20});
    rt->setOffsetMax({-30, -40});
    Rect r = rt->rect();
    EXPECT_FLOAT_EQ(r.width, 400 - 10 - 30);
    EXPECT_FLOAT_EQ(r.height, 300 - 20 - 40);
    // The lower-left corner sits 10, 20 in from the parent's lower-left corner.
    auto corners = rt->getWorldCorners();
    expectNear(corners[0].xy(), {-200 + 10, -150 + 20});
    expectNear(corners[2].xy(), {200 - 30, 150 - 40});
    expectNear(rt->offsetMin(), {10, 20});
    expectNear(rt->offsetMax(), {-30, -40});
}

TEST_F(RectLayout, ReadsAfterASetterSeeTheNewPlaceAtOnce) {
    RectTransform* rt = child();
    rt->setAnchoredPosition({30, 40});
    expectNear(rt->gameObject()->transform()->position(), {30, 40, 0});
    // Moving the parent to x = 100 must carry into the child's next read: 100 - 30 = 70.
    parent->gameObject()->transform()->setPosition({100, 0, 0});
    rt->setAnchoredPosition({-30, 0});
    expectNear(rt->gameObject()->transform()->position(), {70, 0, 0});
}

TEST_F(RectLayout, AForeignMoveCarriesTheAnchoredPosition) {
    RectTransform* rt = child();
    rt->setAnchors({1, 1}, {1, 1});
    rt->setAnchoredPosition({-50, -50});
    // A drag moves the transform directly.
    rt->gameObject()->transform()->setPosition({0, 0, 0});
    // The anchor is the parent's upper-right corner at (200, 150), so standing at the origin means
    // an offset of (-200, -150).
    expectNear(rt->anchoredPosition(), {-200, -150});
    // A later resize of the parent keeps the new anchored position relative to the corner.
    parent->setSizeDelta({600, 300});
    // Widening the parent to 600 moves its right edge to 300 while the top stays at 150, which
    // gives (300 - 200, 150 - 150).
    expectNear(rt->gameObject()->transform()->localPosition().xy(), {300 - 200, 0});
}

TEST_F(RectLayout, ParentResizeMovesAndResizesStretchedChildrenAtOnce) {
    RectTransform* fill = child("Fill");
    fill->stretchToParent();
    RectTransform* corner = child("Corner");
    corner->setAnchors({1, 1}, {1, 1});
    corner->setAnchoredPosition({-10, -10});
    // Anchored to the lower-left of a stretched child, this one moves only if the resize reaches
    // two levels down.
    RectTransform* grand = ui::node(fill->gameObject(), "Grand").anchors({0, 0}, {0, 0}).pos(0, 0).rect();

    parent->setSizeDelta({800, 200});
    // Read through the Transform, as collider queries do.
    expectNear(corner->gameObject()->transform()->position().xy(), {400 - 10, 100 - 10});
    // Both positions are read before fill->rect() is called, so the update cannot depend on
    // someone asking for that rect first.
    expectNear(grand->gameObject()->transform()->position().xy(), {-400, -100});
    EXPECT_FLOAT_EQ(fill->rect().width, 800);
}

TEST_F(RectLayout, NestedPivotsAndScalesGiveWorldCorners) {
    parent->gameObject()->transform()->setPosition({10, 20, 0});
    parent->gameObject()->transform()->setLocalScale({2, 2, 1});
    RectTransform* a = child("A");
    a->setAnchors({0, 0}, {0, 0});
    a->setPivot({0, 0});
    a->setSizeDelta({100, 100});
    a->setAnchoredPosition({0, 0});
    RectTransform* b = ui::node(a->gameObject(), "B").anchors({1, 1}, {1, 1}).pivot({1, 1}).size(20, 10).rect();
    auto c = b->getWorldCorners();
    // a's lower-left is the parent's lower-left (-200, -150) scaled by 2 about (10, 20).
    expectNear(c[2].xy(), {10 + 2 * (-200 + 100), 20 + 2 * (-150 + 100)});
    // The 20 x 10 child hangs by its upper-right corner inside the 100 x 100 one, so its
    // lower-left is at (80, 90) there. In world terms that is 10 + 2 * -120 = -230 and 20 + 2 *
    // -60 = -100.
    expectNear(c[0].xy(), {10 + 2 * (-200 + 80), 20 + 2 * (-150 + 90)});
}

TEST_F(RectLayout, SizeWithCurrentAnchorsKeepsTheAnchors) {
    RectTransform* rt = child();
    rt->setAnchors({0.25f, 0}, {0.75f, 1});
    rt->setSizeWithCurrentAnchors(Axis::Horizontal, 50);
    rt->setSizeWithCurrentAnchors(Axis::Vertical, 100);
    expectNear(rt->rect().size(), {50, 100});
    // The anchors span 0.5 * 400 = 200 across and the full 300 up, so the size delta must be
    // negative to reach 50 x 100.
    expectNear(rt->sizeDelta(), {50 - 200, 100 - 300});
    expectNear(rt->anchorMin(), {0.25f, 0});
}

TEST_F(RectLayout, ReparentKeepingLocalValuesTakesThePlaceInTheNewParent) {
    RectTransform* rt = ui::node(nullptr, "Loose").anchors({0, 0}, {1, 1}).size(0, 0).rect();
    // Passing false keeps the layout values instead of the world position, so a zero size delta
    // with stretched anchors now fills the new parent.
    rt->gameObject()->setParent(parent->gameObject(), false);
    expectNear(rt->rect().size(), {400, 300});
    expectNear(rt->gameObject()->transform()->position().xy(), {0, 0});

    RectTransform* corner = ui::node(nullptr, "Corner").anchor({0, 0}).pos(5, 5).rect();
    corner->setParent(parent->gameObject(), false);
    expectNear(corner->gameObject()->transform()->position().xy(), {-195, -145});

    // A plain reparent catches up by the next frame, even when nothing reads the rect.
    auto canvas = ui::canvas(screen.world(), "Canvas");
    // Nothing reads this object's rect or position between the reparent and the frame, so the
    // frame itself has to bring it up to date.
    GameObject* late = ui::node(nullptr, "Late").anchor({0, 0}).pos(5, 5);
    late->setParent(canvas, false);
    screen.frame();
    expectNear(late->transform()->position().xy(), {5, 5});  // overlay canvas: world = screen pixels
}

TEST_F(RectLayout, ReparentKeepingWorldPositionRecomputesTheAnchoredPosition) {
    RectTransform* rt = ui::node(nullptr, "Loose").anchor({0.5f, 0.5f}).rect();
    rt->gameObject()->transform()->setPosition({50, 60, 0});
    // Passing true keeps the world position. The anchors are at the centre of a parent standing at
    // the origin, so the anchored position comes out as the same (50, 60).
    rt->gameObject()->setParent(parent->gameObject(), true);
    expectNear(rt->gameObject()->transform()->position().xy(), {50, 60});
    rt->setAnchors({0, 0}, {0, 0});
    // Changing the anchors keeps the anchored position, so the object moves by the anchor shift.
    expectNear(rt->anchoredPosition(), {50, 60});
    // The anchor point moves from (0, 0) to (-200, -150), and adding (50, 60) gives (-150, -90).
    expectNear(rt->gameObject()->transform()->position().xy(), {-150, -90});
}

TEST_F(RectLayout, InstantiatedCopiesKeepTheirLayoutUnderANewParent) {
    auto tpl = ui::node(parent->gameObject(), "Tile").anchor({1, 0}).pivot({1, 0}).pos(-5, 5).size(40, 40);
    GameObject* other = ui::node(nullptr, "Other").size(100, 100);
    GameObject* copy = screen.world().instantiate(tpl.go(), other);
    auto* rt = copy->getComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    expectNear(rt->anchoredPosition(), {-5, 5});
    // The copy keeps its offset from the lower-right corner, which in the 100 x 100 parent is (50,
    // -50) instead of (200, -150).
    expectNear(copy->transform()->position().xy(), {50 - 5, -50 + 5});
}

}  // namespace
}  // namespace engine
