// The draw-list builder: what a frame of canvases and sprites puts in the RenderContext's list.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "draw_list_test_util.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::describe;

// The labels compare eight hex digits, alpha included, so these opaque colours end in ff and a
// faded one needs its own label.
const Color kRed = Color::hex("#ff0000"), kGreen = Color::hex("#00ff00"), kBlue = Color::hex("#0000ff"),
            kGrey = Color::hex("#808080"), kWhite = Color::hex("#ffffff");

// Builds the label that describe() gives a geometry with four vertices, so each plain fill is
// expected to reach the list as one such geometry. The two must keep the same format or every
// comparison fails.
std::string rect(Color c) { return "rect " + testing::hexOf(c); }

class DrawBuilder : public ::testing::Test {
protected:
    testing::UiScreen screen{720, 1280};
    // Must stay below screen: members are initialised in declaration order, and this initialiser
    // uses the screen's world.
    Camera* cam = ui::mainCamera(screen.world(), Color::hex("#102030"));
};

TEST_F(DrawBuilder, SiblingsDrawInOrderAndLastSiblingOnTop) {
    auto canvas = ui::canvas(screen.world(), "Canvas", cam);
    auto a = ui::node(canvas, "A").fill(kRed);
    ui::node(a, "A1").fill(kGrey);
    ui::node(canvas, "B").fill(kGreen);
    ui::node(canvas, "C").fill(kBlue);
    // The walk is depth first with a parent before its children: A, its child A1, then the
    // siblings B and C.
    EXPECT_THAT(describe(screen.frame()), ElementsAre(rect(kRed), rect(kGrey), rect(kGreen), rect(kBlue)));

    // Reordering moves the whole subtree, so A1 still follows A, now after B and C.
    a->setAsLastSibling();
    EXPECT_THAT(describe(screen.frame()), ElementsAre(rect(kGreen), rect(kBlue), rect(kRed), rect(kGrey)));
}

TEST_F(DrawBuilder, InactiveObjectsAndDisabledGraphicsAreSkipped) {
    auto canvas = ui::canvas(screen.world(), "Canvas", cam);
    auto hidden = ui::node(canvas, "Hidden").fill(kRed);
    ui::node(hidden, "Child").fill(kGrey);
    auto off = ui::node(canvas, "Off").fill(kGreen);
    ui::node(off, "Child").fill(kBlue);
    // Deactivating an object takes its children out too, while disabling an image silences that
    // image alone. Of the four fills only the blue one, the child of Off, is left.
    hidden->setActive(false);
    off.image()->setEnabled(false);
    EXPECT_THAT(describe(screen.frame()), ElementsAre(rect(kBlue)));
}

TEST_F(DrawBuilder, GraphicsRemovedAndAddedAtRunTimeAreSeen) {
    auto canvas = ui::canvas(screen.world(), "Canvas", cam);
    auto a = ui::node(canvas, "A").fill(kRed);
    ui::node(canvas, "B").fill(kGreen);
    screen.world().destroy(a.image());
    EXPECT_THAT(describe(screen.frame()), ElementsAre(rect(kGreen)));
    // The object outlived its image, so the new text draws at A's old place in the sibling order,
    // before B.
    a.text("A", 20, kBlue);
    EXPECT_THAT(describe(screen.frame()), ElementsAre("text A " + testing::hexOf(kBlue), rect(kGreen)));
    // A copy brings its own graphic along.
    screen.world().instantiate(a.go(), canvas.go());
    EXPECT_THAT(describe(screen.frame()),
                ElementsAre("text A " + testing::hexOf(kBlue), rect(kGreen), "text A " + testing::hexOf(kBlue)));
}

TEST_F(DrawBuilder, CanvasesAndSpritesBySortOrderOverlayCanvasesAboveAndTheOverlayLayerLast) {
    auto front = ui::canvas(screen.world(), "Front", cam, 5);
    ui::node(front, "F").fill(kRed);
    auto back = ui::canvas(screen.world(), "Back", cam, -1);
    ui::node(back, "B").fill(kGreen);
    // The null camera makes this an overlay canvas. Its order of -100 is below all the others on
    // purpose, to show that it doesn't sink under the camera canvases.
    auto overlay = ui::canvas(screen.world(), "Overlay", nullptr, -100);
    ui::node(overlay, "O").fill(kBlue);
    GameObject* world = screen.world().createObject("Board");
    auto* sr = world->addComponent<SpriteRenderer>();
    sr->setSprite("demo/star");
    sr->setSortingOrder(2);
    screen.rc.addLayer(RenderContext::kOverlayOrder, [](DrawList& l) { l.addRect({0, 0, 10, 10}, kWhite); });

    // Camera canvases and sprites share one ordering: Back at -1, the star at 2, Front at 5. The
    // overlay canvas follows, and the rect from the added layer closes the list.
    EXPECT_THAT(describe(screen.frame()), ElementsAre(rect(kGreen), "quad demo/star #ffffffff", rect(kRed),
                                                      rect(kBlue), rect(kWhite)));
    EXPECT_EQ(screen.rc.clearColor, Color::hex("#102030"));

    // With the new orders Front is at -5, Back at -1 and the star at 9, so the sprite now draws
    // after both camera canvases but still before the overlay.
    sr->setSortingOrder(9);
    front.go()->getComponent<Canvas>()->setSortingOrder(-5);
    EXPECT_THAT(describe(screen.frame()), ElementsAre(rect(kRed), rect(kGreen), "quad demo/star #ffffffff",
                                                      rect(kBlue), rect(kWhite)));
}

TEST_F(DrawBuilder, NestedCanvasesDrawInlineUnlessTheyOverrideSorting) {
    auto low = ui::canvas(screen.world(), "Low", cam, 0);
    auto group = ui::node(low, "Group").canvasGroup(0.5f);
    // The order of 10 has no effect until overriding is switched on. Until then Popup draws inline
    // at its place in Low, before its parent's sibling L.
    auto popup = ui::node(group, "Popup").with<Canvas>([](Canvas& c) { c.setSortingOrder(10); });
    ui::node(popup, "P").fill(kRed);
    ui::node(low, "L").fill(kGreen);
    auto high = ui::canvas(screen.world(), "High", cam, 5);
    ui::node(high, "H").fill(kBlue);
    Color halfRed = kRed.withAlpha(0.5f);
    EXPECT_THAT(describe(screen.frame()), ElementsAre(rect(halfRed), rect(kGreen), rect(kBlue)));

    popup.get<Canvas>()->setOverrideSorting(true);
    // Above the sort-5 canvas now, still faded by the group above it.
    EXPECT_THAT(describe(screen.frame()), ElementsAre(rect(kGreen), rect(kBlue), rect(halfRed)));
}

TEST_F(DrawBuilder, CanvasGroupAlphaMultipliesDownTheTree) {
    auto canvas = ui::canvas(screen.world(), "Canvas", cam);
    auto outer = ui::node(canvas, "Outer").canvasGroup(0.5f);
    auto inner = ui::node(outer, "Inner").canvasGroup(0.5f).fill(kRed.withAlpha(0.8f));
    auto loose = ui::node(outer, "Loose").canvasGroup(1).fill(kGreen);
    // Without this the green fill would be faded by Outer to 0.5; ignoring the parent groups
    // leaves it at its own group's 1.
    loose.get<CanvasGroup>()->setIgnoreParentGroups(true);
    ui::node(canvas, "Gone").canvasGroup(0).fill(kBlue);

    const DrawList& l = screen.frame();
    // Three fills give two commands, because a graphic faded to nothing by its group isn't put in
    // the list at all.
    ASSERT_EQ(l.commands().size(), 2u);
    // Inner's fill has alpha 0.8 and sits under two groups of 0.5, so 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(l.vertices(l.geometry(l.commands()[0]))[0].color.a, 0.8f * 0.25f, 1e-4f);
    EXPECT_NEAR(l.vertices(l.geometry(l.commands()[1]))[0].color.a, 1.f, 1e-4f);
    (void)inner;
}

TEST_F(DrawBuilder, MasksClipTheirChildrenInWindowPixels) {
    testing::UiScreen overlayScreen(400, 400);
    auto canvas = ui::canvas(overlayScreen.world(), "Canvas", nullptr, 0, 0);  // 720 x 720 units
    // Window pixels per canvas unit, about 0.556. The view's offset of 36 and 72 units becomes 20
    // and 40 pixels, and its 360 by 180 size becomes 200 by 100.
    float sf = 400.f / 720;
    auto view = ui::node(canvas, "View").anchor({0, 1}).pivot({0, 1}).pos(36, -72).size(360, 180).mask().fill(kGrey);
    ui::node(view, "Inside").fill(kRed);
    auto inner = ui::node(view, "Inner").size(50, 50).mask();
    ui::node(inner, "Deep").fill(kGreen);
    ui::node(canvas, "After").fill(kBlue);

    const DrawList& l = overlayScreen.frame();
    // View's own fill comes before its clip, so a mask clips its children and not itself. Inner
    // has no graphic and adds just a clip. Both clips are popped before After, which would
    // otherwise be cut off too.
    EXPECT_THAT(describe(l), ElementsAre(rect(kGrey), "clip", rect(kRed), "clip", rect(kGreen), "pop", "pop",
                                         rect(kBlue)));
    const Rect& clip = l.clip(l.commands()[1]);
    EXPECT_NEAR(clip.x, 36 * sf, 1e-3f);
    EXPECT_NEAR(clip.y, 72 * sf, 1e-3f);  // window pixels: y down from the top
    EXPECT_NEAR(clip.width, 360 * sf, 1e-3f);
    EXPECT_NEAR(clip.height, 180 * sf, 1e-3f);
}

TEST_F(DrawBuilder, ImagesMapToWindowPixelsThroughTheCamera) {
    // 720 x 1280 screen, orthographic size 6.4: one canvas unit is one pixel.
    auto canvas = ui::canvas(screen.world(), "Canvas", cam);
    ui::node(canvas, "Tile").anchor({0, 1}).pivot({0, 1}).pos(10, -20).size(100, 50).image("demo/tile_red");
    const DrawList& l = screen.frame();
    ASSERT_EQ(l.quads().size(), 1u);
    const QuadCommand& q = l.quads()[0];
    // Corner 0 is the top-left and corner 2 the bottom-right. Canvas y points up, so -20 from the
    // top edge is 20 pixels down, and adding 100 by 50 gives (110, 70).
    testing::expectNear(q.corners[0], {10, 20});
    testing::expectNear(q.corners[2], {110, 70});
    EXPECT_EQ(q.rasterWidth, 100);
    EXPECT_EQ(q.rasterHeight, 50);
}

TEST_F(DrawBuilder, SteadyFramesRepeatTheSameList) {
    auto canvas = ui::canvas(screen.world(), "Canvas", cam);
    ui::node(canvas, "Title").size(600, 100).text("A title long enough to need a heap string", 40);
    ui::node(canvas, "Panel").size(300, 200).sliced("demo/panel");
    // Kept as a DrawList of its own rather than a reference, so building the second frame can't
    // change the side it is compared with.
    DrawList first = screen.frame();
    EXPECT_TRUE(first == screen.frame());
}

}  // namespace
}  // namespace engine
