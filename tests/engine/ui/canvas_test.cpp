/*
 * Checks how screen pixels, canvas units and world positions map onto each other. The scaler turns
 * a screen size into a scale factor, the canvas takes its size from that factor, and nodes are
 * placed within the canvas; with a camera the result must also fill the camera's view. Expected
 * corners are worked out by hand or taken from the camera. Where the screen changes midway, a
 * frame is run before the layout is read again.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/safe_area.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::expectNear;

// One row of the table: the inputs to the scaler and the factor wanted. For matchValue, 0 follows
// the width and 1 the height.
struct ScalerCase {
    const char* name;
    Vector2 screen;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchValue;
    float want;
};

TEST(CanvasScaler, ScaleFactorTable) {
    using M = CanvasScaler::ScaleMode;
    using S = CanvasScaler::ScreenMatchMode;
    // Factors compare the screen with 720 x 1280. For 720 x 1560 the width ratio is 1 and the
    // height ratio about 1.219: expand takes the smaller, shrink the larger, and halfway gives the
    // square root of their product, about 1.104.
    const ScalerCase cases[] = {
        {"reference size", {720, 1280}, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, 1},
        {"half size, any match", {360, 640}, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.3f, 0.5f},
        {"landscape, match width", {1280, 720}, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, 1280.f / 720},
        {"landscape, match height", {1280, 720}, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 720.f / 1280},
        // log-lerp: 2^(0.5 * log2(16/9) + 0.5 * log2(9/16)) = 1
        {"landscape, halfway", {1280, 720}, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, 1},
        {"tall phone, halfway", {720, 1560}, M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f,
         std::sqrt(1560.f / 1280)},
        {"tall phone, expand", {720, 1560}, M::ScaleWithScreenSize, S::Expand, 0, 1},
        {"tall phone, shrink", {720, 1560}, M::ScaleWithScreenSize, S::Shrink, 0, 1560.f / 1280},
        {"constant", {1234, 567}, M::ConstantPixelSize, S::MatchWidthOrHeight, 0, 2},
    };
    TestHost host;
    auto* scaler = host.world().createObject("Scaler")->addComponent<CanvasScaler>();
    // Set for the whole table, though only the constant row may use it. The other rows show that
    // it doesn't leak into the screen-based modes.
    scaler->setScaleFactor(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scaler->setUiScaleMode(c.mode);
        scaler->setScreenMatchMode(c.match);
        scaler->setMatchWidthOrHeight(c.matchValue);
        EXPECT_NEAR(scaler->scaleFactorFor(c.screen), c.want, 1e-4f);
    }
}

TEST(Canvas, OverlayCanvasWorldIsScreenPixels) {
    testing::UiScreen screen(450, 800);
    auto canvas = ui::canvas(screen.world(), "Canvas", nullptr, 0, 1);  // match height: 800 / 1280
    float sf = 800.f / 1280;
    // The factor is 0.625, so 450 pixels are 720 units wide and 800 pixels are 1280 units high.
    expectNear(canvas.rect()->rect().size(), {450 / sf, 1280});
    auto corner = ui::node(canvas, "TopRight").anchor({1, 1}).pivot({1, 1}).pos(-10, -10).size(100, 50);
    auto c = corner.rect()->getWorldCorners();
    // Corner 2 is the top right and corner 0 the bottom left. The margin of 10 units is 6.25
    // pixels, which puts the top right at (443.75, 793.75); the far corner is 110 and 60 units in,
    // at (381.25, 762.5).
    expectNear(c[2].xy(), {450 - 10 * sf, 800 - 10 * sf});
    expectNear(c[0].xy(), {450 - 110 * sf, 800 - 60 * sf});
}

struct WindowShape {
    const char* name;
    Vector2 screen;
    float match;
};

TEST(Canvas, CameraCanvasCoversTheViewAndAgreesWithScreenToWorld) {
    const WindowShape shapes[] = {
        {"reference", {720, 1280}, 0.5f},
        {"small portrait", {450, 800}, 0},
        {"landscape-ish", {1000, 800}, 1},
        {"tall", {600, 1400}, 0.5f},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        testing::UiScreen screen(s.screen.x, s.screen.y);
        Camera* cam = ui::mainCamera(screen.world(), Color::black(), 6.4f);
        // Moved off the origin so that a canvas which ignores the camera's position fails. The
        // frame below runs after the move, so the canvas is laid out for the new place.
        cam->transform()->setPosition({3, -2, -10});
        auto canvas = ui::canvas(screen.world(), "Canvas", cam, 0, s.match);
        screen.frame();
        auto corners = canvas.rect()->getWorldCorners();
        OrthoCamera o = cam->ortho();
        Rect view = o.worldBounds(s.screen);
        expectNear(corners[0].xy(), view.min(), 1e-3f);
        expectNear(corners[2].xy(), view.max(), 1e-3f);

        // An object a quarter in from the bottom-left is where the pointer at that screen point lands.
        auto dot = ui::node(canvas, "Dot").anchor({0.25f, 0.25f}).size(10, 10);
        // The z of 10 is the distance in front of the camera, which stands at z = -10, so the
        // point lies in the plane z = 0.
        Vector3 world = cam->screenToWorldPoint({s.screen.x / 4, s.screen.y / 4, 10});
        expectNear(dot->transform()->position().xy(), world.xy(), 1e-3f);
    }
}

TEST(Canvas, WindowResizeRelaysOut) {
    testing::UiScreen screen(720, 1280);
    Camera* cam = ui::mainCamera(screen.world(), Color::black());
    auto canvas = ui::canvas(screen.world(), "Canvas", cam);
    auto bar = ui::node(canvas, "Bar").stretchX(1, 100).pivot({0.5f, 1});
    screen.frame();
    EXPECT_NEAR(bar.rect()->rect().width, 720, 1e-3f);

    // The canvas is not told of the change; the next frame has to notice the new size and lay out
    // again, or the bar would keep its width of 720.
    screen.setScreen(1280, 720);
    screen.frame();
    float sf = 1;  // match 0.5 sits halfway (in log) between 1280 / 720 and 720 / 1280
    EXPECT_NEAR(bar.rect()->rect().width, 1280 / sf, 1e-2f);
    // The bar still hangs from the top of the view.
    float top = cam->ortho().worldBounds({1280, 720}).yMax();
    EXPECT_NEAR(bar.rect()->getWorldCorners()[1].y, top, 1e-3f);
}

TEST(Canvas, SafeAreaKeepsContentOffTheInsets) {
    testing::UiScreen screen(720, 1280);
    screen.rc.screen.insets = {0, 80, 0, 40};  // a notch on top, a bar at the bottom
    auto canvas = ui::canvas(screen.world(), "Canvas");
    // Calls fit by hand because the first checks run before any frame. Once the insets are cleared
    // below, a frame is enough to update the area.
    auto safe = ui::node(canvas, "Safe").with<SafeArea>([](SafeArea& s) { s.fit(); });
    auto top = ui::node(safe, "TopBar").stretchX(1, 100).pivot({0.5f, 1});
    // Overlay canvas at one pixel per unit: world y is pixels from the bottom.
    EXPECT_NEAR(top.rect()->getWorldCorners()[1].y, 1280 - 80, 1e-3f);
    EXPECT_NEAR(safe.rect()->getWorldCorners()[0].y, 40, 1e-3f);

    screen.rc.screen.insets = {};
    screen.frame();
    EXPECT_NEAR(top.rect()->getWorldCorners()[1].y, 1280, 1e-3f);
}

TEST(Camera, ScreenWorldAndViewportRoundTrips) {
    testing::UiScreen screen(450, 800);
    Camera* cam = ui::mainCamera(screen.world(), Color::black(), 5);
    cam->transform()->setPosition({1, 2, -10});
    EXPECT_EQ(Camera::main(), cam);
    // The points differ in depth as well, 10, 0 and 3, so the round trip must bring back z along
    // with x and y.
    const Vector3 points[] = {{0, 0, 10}, {225, 400, 10}, {450, 800, 0}, {17.5f, 733, 3}};
    for (Vector3 p : points) {
        Vector3 w = cam->screenToWorldPoint(p);
        expectNear(cam->worldToScreenPoint(w), p, 1e-3f);
        Vector3 v = cam->worldToViewportPoint(w);
        expectNear(cam->viewportToWorldPoint(v), w, 1e-4f);
    }
    // The screen centre is the camera's position; y grows upwards on screen and in the world.
    expectNear(cam->screenToWorldPoint({225, 400, 10}), {1, 2, 0});
    // Half the view height is 5 units for 400 pixels, or 80 pixels per unit. The top edge is 400
    // pixels above the centre, so y is 2 + 5 = 7.
    expectNear(cam->screenToWorldPoint({225, 800, 10}).xy(), {1, 7});
    expectNear(cam->worldToViewportPoint({1, 2 - 5, 0}).xy(), {0.5f, 0});
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMain) {
    testing::UiScreen screen;
    auto* untagged = screen.world().createObject("Side")->addComponent<Camera>();
    // An enabled camera without the tag isn't used as a fallback.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = ui::mainCamera(screen.world(), Color::black());
    Camera* b = ui::mainCamera(screen.world(), Color::black());
    EXPECT_EQ(Camera::main(), a);
    // Both ways of switching a camera off count: disabling the component passes the role to the
    // next tagged camera, and deactivating that one's object leaves none.
    a->setEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)untagged;
}

}  // namespace
}  // namespace engine
