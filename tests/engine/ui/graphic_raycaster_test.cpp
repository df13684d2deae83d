/*
 * Asks which graphics lie under a screen point and checks their names from front to back. Most of
 * the expectations follow from the draw order reversed, while others depend on shape, masks and
 * canvas groups. Many tests stack squares on one spot, so that the order or a switched-off
 * property alone decides the result.
 */
#include "engine/ui/graphic_raycaster.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/regular_polygon.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 720 x 1280 screen, camera canvas at one pixel per unit, so screen point = canvas point from bottom-left.
class Raycast : public ::testing::Test {
protected:
    testing::UiScreen screen;
    Camera* cam = ui::mainCamera(screen.world(), Color::black());
    ui::Node canvas = ui::canvas(screen.world(), "Canvas", cam);

    // Keeps the order raycastUI() returns, so the first name is the topmost hit.
    std::vector<std::string> namesAt(Vector2 screenPoint) {
        std::vector<std::string> out;
        for (Graphic* g : raycastUI(screen.world(), screenPoint)) out.push_back(g->name());
        return out;
    }
    // A square at a point from the bottom-left of the canvas.
    ui::Node square(GameObject* parent, const char* name, Vector2 at, float size = 100) {
        // Anchor and pivot are both the bottom-left corner, so offsets of nested squares add up: a
        // child at (100, 100) in a parent at (100, 100) starts at (200, 200).
        return ui::node(parent, name).anchor({0, 0}).pivot({0, 0}).pos(at.x, at.y).size(size, size).fill(Color::white());
    }
};

TEST_F(Raycast, TopmostFirstBySiblingOrderAndDepth) {
    auto back = square(canvas, "Back", {100, 100}, 200);
    square(back, "BackChild", {100, 100});
    square(canvas, "Front", {150, 150});
    // Back covers 100 to 300, BackChild 200 to 300 and Front 150 to 250 on both axes, so the point
    // is in all three. A child is in front of its parent, and a later sibling in front of both.
    EXPECT_THAT(namesAt({220, 220}), ElementsAre("Front", "BackChild", "Back"));
    EXPECT_THAT(namesAt({90, 90}), IsEmpty());
    back->setAsLastSibling();
    EXPECT_THAT(namesAt({220, 220}), ElementsAre("BackChild", "Back", "Front"));
}

TEST_F(Raycast, HigherSortOrderAndOverlayCanvasesComeFirst) {
    auto high = ui::canvas(screen.world(), "High", cam, 10);
    square(high, "OnHigh", {100, 100});
    square(canvas, "OnLow", {100, 100});
    auto overlay = ui::canvas(screen.world(), "Overlay", nullptr, -50, 0);  // 720 wide: one pixel per unit too
    square(overlay, "OnOverlay", {100, 100});
    // The overlay canvas wins in spite of its -50; sort orders decide between the two camera
    // canvases only.
    EXPECT_THAT(namesAt({120, 120}), ElementsAre("OnOverlay", "OnHigh", "OnLow"));
}

TEST_F(Raycast, ANestedCanvasThatOverridesSortingHitsByItsOrder) {
    auto high = ui::canvas(screen.world(), "High", cam, 5);
    square(high, "OnHigh", {100, 100});
    auto popup = square(canvas, "Popup", {100, 100}).with<Canvas>([](Canvas& c) {
        c.setSortingOrder(10);
        c.setOverrideSorting(true);
    });
    square(popup, "InPopup", {0, 0});
    square(canvas, "OnLow", {100, 100});
    // Popup's 10 beats the 5 of High, and its child moves along with it.
    EXPECT_THAT(namesAt({120, 120}), ElementsAre("InPopup", "Popup", "OnHigh", "OnLow"));
    popup.get<Canvas>()->setOverrideSorting(false);
    // Without the override the 10 is ignored. Popup falls back to its place in the canvas, behind
    // its later sibling OnLow.
    EXPECT_THAT(namesAt({120, 120}), ElementsAre("OnHigh", "OnLow", "InPopup", "Popup"));
}

TEST_F(Raycast, InvisibleStillHitsButNonTargetsInactiveAndDisabledDoNot) {
    square(canvas, "Invisible", {100, 100}).color(Color::clear());
    square(canvas, "NoTarget", {100, 100}).raycastTarget(false);
    square(canvas, "Inactive", {100, 100}).active(false);
    square(canvas, "Disabled", {100, 100}).image()->setEnabled(false);
    square(canvas, "Faded", {100, 100}).canvasGroup(0);
    // Neither a clear colour nor a group alpha of 0 stops a hit, though both are invisible. The
    // later sibling, Faded, comes first.
    EXPECT_THAT(namesAt({150, 150}), ElementsAre("Faded", "Invisible"));
}

TEST_F(Raycast, CanvasGroupsStopBlockingForTheirWholeSubtree) {
    auto group = square(canvas, "Group", {100, 100}, 300).canvasGroup();
    square(group, "Child", {0, 0});
    auto again = square(group, "Again", {0, 0}).canvasGroup();
    group.get<CanvasGroup>()->setBlocksRaycasts(false);
    again.get<CanvasGroup>()->setIgnoreParentGroups(true);
    // Group and Child are both let through, while Again answers to its own group alone and still
    // blocks.
    EXPECT_THAT(namesAt({150, 150}), ElementsAre("Again"));
    EXPECT_TRUE(CanvasGroup::interactableAt(again));
    group.get<CanvasGroup>()->setInteractable(false);
    EXPECT_FALSE(CanvasGroup::interactableAt(group.go()->find("Child")));
}

TEST_F(Raycast, MasksHideWhatTheyClip) {
    auto view = square(canvas, "View", {100, 100}, 200).mask();
    square(view, "Inside", {50, 50});
    square(view, "Overhang", {150, 150});  // half outside the view
    // Overhang covers 250 to 350 but View ends at 300, so 320 is inside the square and clipped
    // away, while 270 is inside both.
    EXPECT_THAT(namesAt({320, 320}), IsEmpty());
    EXPECT_THAT(namesAt({270, 270}), ElementsAre("Overhang", "View"));
}

TEST_F(Raycast, HexagonsHitTheirShapeNotTheirRect) {
    // The rect spans 150 to 250 on both axes around (200, 200). The last point below is within it,
    // but beyond the hexagon's slanted side.
    auto hex = ui::node(canvas, "Hex").anchor({0, 0}).pos(200, 200).size(100, 100).hexagon(Color::white());
    EXPECT_THAT(namesAt({200, 200}), ElementsAre("Hex"));
    EXPECT_THAT(namesAt({200, 248}), ElementsAre("Hex"));  // near the top vertex
    EXPECT_THAT(namesAt({157, 248}), IsEmpty());           // the rect's corner, outside the hexagon
    (void)hex;
}

TEST_F(Raycast, RotatedAndScaledRectsHitWhereTheyAreDrawn) {
    // The pivot moves to the middle so that (300, 300) is the centre that the bar turns and grows
    // about.
    auto bar = square(canvas, "Bar", {300, 300}).pivot({0.5f, 0.5f}).rotation(45).scale(2);
    // A 100-square at 45 degrees, doubled: reaches ~141 px along the diagonals from its centre.
    EXPECT_THAT(namesAt({300, 300 + 130}), ElementsAre("Bar"));
    // 95 pixels on each axis is about 134 from the centre, straight towards a side that is only
    // 100 away. An unrotated rect of this size would be hit here.
    EXPECT_THAT(namesAt({300 + 95, 300 + 95}), IsEmpty());
    (void)bar;
}

}  // namespace
}  // namespace engine
