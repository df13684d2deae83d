// What an image, a world sprite and the UI service put in the list, measured in window pixels.
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/sprite_renderer.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::expectNear;

// 720 x 1280 camera canvas at one window pixel per canvas unit.
class ImageDraw : public ::testing::Test {
protected:
    testing::UiScreen screen;
    Camera* cam = ui::mainCamera(screen.world(), Color::black());
    ui::Node canvas = ui::canvas(screen.world(), "Canvas", cam);

    // A node whose rect is the window rect (x, y from the top-left, y down).
    ui::Node at(Rect window) {
        return ui::node(canvas, "Image").anchor({0, 1}).pivot({0, 1}).pos(window.x, -window.y)
            .size(window.width, window.height);
    }
};

TEST_F(ImageDraw, PreserveAspectFitsTheSpriteInsideTheRect) {
    auto img = at({100, 100, 300, 100}).image("demo/button");  // 120 x 56 native: wider than 2:1
    img.preserveAspect();
    QuadCommand q = screen.frame().quads().at(0);
    float w = 100 * 120.f / 56;
    expectNear(q.corners[0], {100 + (300 - w) / 2, 100});
    expectNear(q.corners[2], {100 + (300 + w) / 2, 200});
    // In a 2:1 rect the width limits it.
    img.size(200, 100);
    q = screen.frame().quads().at(0);
    float h = 200 * 56.f / 120;
    expectNear(q.corners[0], {100, 100 + (100 - h) / 2});
}

TEST_F(ImageDraw, SetNativeSizeTakesTheSpritesPixels) {
    auto img = at({0, 0, 10, 10}).image("demo/button");
    img.image()->setNativeSize();
    expectNear(img.rect()->rect().size(), {120, 56});
}

TEST_F(ImageDraw, SlicedKeepsTheBorderAndStretchesTheMiddle) {
    at({10, 20, 400, 100}).sliced("demo/button");  // border 24 20 24 24
    const DrawList& l = screen.frame();
    ASSERT_EQ(l.quads().size(), 9u);
    const QuadCommand& topLeft = l.quads()[0];
    expectNear(topLeft.corners[0], {10, 20});
    expectNear(topLeft.corners[2], {34, 40});
    const QuadCommand& middle = l.quads()[4];
    expectNear(middle.corners[0], {34, 40});
    expectNear(middle.corners[2], {410 - 24, 120 - 24});
    EXPECT_EQ(topLeft.rasterWidth, 120);  // the raster stays at the border's scale
}

TEST_F(ImageDraw, HorizontalAndVerticalFillsCropTheSprite) {
    auto img = at({0, 0, 200, 100}).image("demo/tile_red");
    img.image()->setType(Image::Type::Filled);
    img.image()->setFillAmount(0.25f);
    QuadCommand q = screen.frame().quads().at(0);
    expectNear(q.corners[1], {50, 0});
    EXPECT_FLOAT_EQ(q.uv.u1, 0.25f);
    EXPECT_EQ(q.rasterWidth, 200);  // rasterised whole, then cropped

    img.image()->setFillOrigin(1);  // from the right
    q = screen.frame().quads().at(0);
    expectNear(q.corners[0], {150, 0});
    EXPECT_FLOAT_EQ(q.uv.u0, 0.75f);

    img.image()->setFillMethod(Image::FillMethod::Vertical);
    img.image()->setFillOrigin(0);  // from the bottom
    q = screen.frame().quads().at(0);
    expectNear(q.corners[0], {0, 75});
    EXPECT_FLOAT_EQ(q.uv.v0, 0.75f);

    img.image()->setFillAmount(0);
    EXPECT_TRUE(screen.frame().empty());
}

TEST_F(ImageDraw, RadialFillSweepsFromItsOrigin) {
    auto img = at({0, 0, 100, 100}).image("demo/ring");
    img.image()->setType(Image::Type::Filled);
    img.image()->setFillMethod(Image::FillMethod::Radial360);
    img.image()->setFillOrigin(2);  // top
    img.image()->setFillAmount(0.25f);
    const DrawList& l = screen.frame();
    ASSERT_EQ(l.geometries().size(), 1u);
    auto v = l.vertices(l.geometries()[0]);
    expectNear(v[0].position, {50, 50});           // centre
    expectNear(v[1].position, {50, 0}, 1e-3f);     // starts straight up
    expectNear(v.back().position, {100, 50}, 1e-3f);  // a quarter clockwise: the right edge
    EXPECT_EQ(l.geometries()[0].sprite, img.image()->sprite());
}

TEST_F(ImageDraw, RotatedImagesKeepTheirCorners) {
    auto img = at({100, 100, 100, 50}).image("demo/tile_red");
    // A new pivot keeps the anchored position: the rect's centre moves onto (100, 100).
    img.pivot({0.5f, 0.5f}).rotation(90);
    const QuadCommand& q = screen.frame().quads().at(0);
    // A quarter turn counter-clockwise puts the top-left corner at the bottom-left.
    expectNear(q.corners[0], {100 - 25, 100 + 50});
    expectNear(q.corners[1], {100 - 25, 100 - 50});
}

TEST_F(ImageDraw, SpriteRenderersDrawAtNativeSizeThroughTheCamera) {
    GameObject* go = screen.world().createObject("Star");
    go->transform()->setPosition({1, 0, 0});  // 100 px right of the centre at 100 px per unit
    auto* sr = go->addComponent<SpriteRenderer>();
    sr->setSprite("demo/star");  // 64 x 64
    sr->setFlipX(true);
    const QuadCommand& q = screen.frame().quads().at(0);
    // Flipped: the quad's "top-left" is drawn at the right.
    expectNear(q.corners[0], {360 + 100 + 32, 640 - 32});
    expectNear(q.corners[2], {360 + 100 - 32, 640 + 32});
}

TEST(UiService, ComesWithTheFirstCanvasAndGoesWithTheLast) {
    testing::UiScreen screen;
    EXPECT_EQ(UiSystem::find(screen.world()), nullptr);
    auto a = ui::canvas(screen.world(), "A");
    auto b = ui::canvas(screen.world(), "B");
    EXPECT_NE(UiSystem::find(screen.world()), nullptr);
    screen.world().destroy(a);
    screen.frame();
    EXPECT_NE(UiSystem::find(screen.world()), nullptr);
    screen.world().destroy(b);
    screen.frame();
    EXPECT_EQ(UiSystem::find(screen.world()), nullptr);
    EXPECT_EQ(screen.world().service<UiSystem>(), nullptr);
}

TEST(UiService, ANewWorldStartsWithoutOne) {
    {
        testing::UiScreen screen;
        ui::Node n = ui::node(nullptr, "Loose");
        n.text("x", 10).text()->preferredWidth();  // makes a service no component holds
        EXPECT_NE(UiSystem::find(screen.world()), nullptr);
    }
    testing::UiScreen next;
    EXPECT_EQ(UiSystem::find(next.world()), nullptr);
    ui::canvas(next.world(), "C");
    EXPECT_EQ(UiSystem::find(next.world())->screenSize(), (Vector2{720, 1280}));
}

}  // namespace
}  // namespace engine
