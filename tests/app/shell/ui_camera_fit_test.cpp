/*
 * Checks how the camera, panels, cover bars and pinned objects fit a design area to screens of
 * different shapes. The first tests call the layout functions with plain numbers: fitCamera gives
 * a CameraFit, and coverLayout turns it into bars for the margins outside the design. The scene
 * tests build a camera with followers subscribed to onScreenSizeChanged, change the screen, run a
 * frame and read the new sizes; without that frame the followers have not moved yet. World sizes
 * are 100 canvas units to one, so a half size times 200 is the full size in canvas units.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "shell/canvas_refiner.h"
#include "shell/copy_camera.h"
#include "shell/cover.h"
#include "shell/limit_rect_size.h"
#include "shell/margin_object.h"
#include "shell/notch_adapter.h"
#include "shell/refine_canvas.h"
#include "shell/screen_fit.h"
#include "shell/ui_camera.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::testing::UiScreen;

namespace {

// The design may grow along one axis: the landscape one from 1280 to 1600 wide, the portrait one
// from 1280 to 1560 high. The other side is fixed by equal limits.
const FitDesign kLandscape{true, 1280, 720, 1600, 720};
const FitDesign kPortrait{false, 720, 1280, 720, 1560};

// One screen shape with its expected fit. The virtual size is the whole visible area, and side and
// cap are the margins left on each side of the design: (virtualW - designW) / 2 and (virtualH -
// designH) / 2.
struct FitCase {
    const char* shape;
    FitDesign design;
    float screenW, screenH;
    float designW, designH;  // canvas units
    float ortho;
    float virtualW, virtualH;
    float side, cap;
};

// GoogleTest finds this by argument lookup and prints the shape's name for a failing case instead
// of its raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.shape; }

class CameraFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(CameraFitTable, ShowsTheWholeDesignAreaAndMarginsBeyondIt) {
    const FitCase& c = GetParam();
    const CameraFit f = fitCamera(c.design, c.screenW, c.screenH);
    EXPECT_NEAR(f.halfWidth * 200, c.designW, 0.05f);
    EXPECT_NEAR(f.halfHeight * 200, c.designH, 0.05f);
    EXPECT_NEAR(f.orthographicSize, c.ortho, 1e-3f);
    EXPECT_NEAR(f.virtualWidth, c.virtualW, 0.05f);
    EXPECT_NEAR(f.virtualHeight, c.virtualH, 0.05f);
    const CoverLayout cover = coverLayout(f, c.design.landscape);
    EXPECT_NEAR(cover.side, c.side, 0.05f);
    EXPECT_NEAR(cover.cap, c.cap, 0.05f);
    // The bars on an axis are on exactly when there is a margin to hide there.
    EXPECT_EQ(cover.sidesOn, c.side > 0.01f);
    EXPECT_EQ(cover.capsOn, c.cap > 0.01f);
}

// In tall_phone, 1080 pixels show 720 units, or 1.5 pixels each, so 2520 pixels show 1680 units
// and the orthographic size is 1680 / 200 = 8.4. The design stops at 1560, which leaves (1680 -
// 1560) / 2 = 60 above and below. In landscape_4x3 the width decides: 1440 / 1280 = 1.125 pixels a
// unit gives 960 units of height and a cap of 120.
INSTANTIATE_TEST_SUITE_P(
    WindowShapes, CameraFitTable,
    ::testing::Values(
        FitCase{"landscape_16x9", kLandscape, 1920, 1080, 1280, 720, 3.6f, 1280, 720, 0, 0},
        FitCase{"landscape_2x1", kLandscape, 2160, 1080, 1440, 720, 3.6f, 1440, 720, 0, 0},
        FitCase{"ultra_wide_desktop", kLandscape, 2520, 1080, 1600, 720, 3.6f, 1680, 720, 40, 0},
        FitCase{"landscape_4x3", kLandscape, 1440, 1080, 1280, 720, 4.8f, 1280, 960, 0, 120},
        FitCase{"phone_16x9", kPortrait, 1080, 1920, 720, 1280, 6.4f, 720, 1280, 0, 0},
        FitCase{"tall_phone", kPortrait, 1080, 2520, 720, 1560, 8.4f, 720, 1680, 0, 60},
        FitCase{"tablet", kPortrait, 1536, 2048, 720, 1280, 6.4f, 960, 1280, 120, 0},
        FitCase{"desktop_window_450x800", kPortrait, 450, 800, 720, 1280, 6.4f, 720, 1280, 0, 0},
        FitCase{"ultra_wide_desktop_portrait_design", kPortrait, 2560, 1080, 720, 1280, 6.4f, 3034.07f, 1280,
                1157.04f, 0}),
    [](const auto& info) { return std::string(info.param.shape); });

TEST(ScreenFit, EqualWidthsSelectTheFixedWidthBranchWhateverTheHeights) {
    // Matching the height would make the design 5 units high; the fixed width makes it 3.6 x 16/9.
    const FitDesign d{false, 720, 1000, 720, 1400};
    // At 1.5 pixels a unit the screen is 1280 units high, between the limits 1000 and 1400, so the
    // design fills it and the half height is 1280 / 200 = 6.4.
    const CameraFit f = fitCamera(d, 1080, 1920);
    EXPECT_NEAR(f.halfWidth, 3.6f, 1e-4f);
    EXPECT_NEAR(f.halfHeight, 6.4f, 1e-3f);
}

TEST(ScreenFit, CoverBarsCoverAnyMarginEveryTime) {
    CameraFit f;
    f.halfWidth = 3.6f;
    f.halfHeight = 6.4f;
    // A margin of 500 on each side. The bar may be wider than its margin, as in the portrait
    // result, but not narrower.
    f.virtualWidth = 720 + 2 * 500;
    f.virtualHeight = 1280;
    // A margin wider than the fallback is covered at its own width, whatever the bar held before.
    EXPECT_FLOAT_EQ(coverLayout(f, false).sideWidth, 800);
    EXPECT_FLOAT_EQ(coverLayout(f, true).sideWidth, 500);
    // A margin this far below a thousandth of a unit is treated as none, so the bars stay off.
    f.virtualWidth = 720 + 2 * 0.00005f;
    EXPECT_FALSE(coverLayout(f, false).sidesOn);
}

TEST(ScreenFit, MainPanelScalesIntoTheVisibleArea) {
    const PanelFit p = fitMainPanel(720, 1280);
    // 866 is the height FitScene gives its panel; the scale of about 1.143 makes it 990 units high
    // and its width of 580 about 663, within the 720 available.
    EXPECT_NEAR(p.scale, 990.f / 866, 1e-4f);
    EXPECT_NEAR(p.bottomPanelY, 145, 1e-3f);
}

TEST(ScreenFit, NotchBarGrowsByTheBottomInset) {
    EXPECT_FLOAT_EQ(notchBarHeight(1080, 0), 55);
    // 90 pixels at 3.375 pixels a unit are about 26.67 units, added to the base of 55.
    EXPECT_NEAR(notchBarHeight(1080, 90), 55 + 90 / 3.375f, 1e-3f);
}

TEST(ScreenFit, LimitRectSizeKeepsTheDesignOnScreen) {
    // Portrait matching the width: a screen wider than the design shrinks the width by the aspect.
    const FitDesign d{false, 720, 1280, 720, 1560};
    // The screen's aspect is 1.333 against the design's 1.778, so the width shrinks to 720 * 0.75
    // = 540 and the height is 960.
    const RectSize wide = limitRectSize(d, true, 1536, 2048);
    EXPECT_NEAR(wide.width, 720 * (2048.f / 1536) / (1280.f / 720), 0.05f);
    EXPECT_NEAR(wide.height, wide.width * (1280.f / 720), 0.05f);
    // At full width this screen would allow 720 * 2520 / 1080 = 1680 units of height; the design's
    // maximum of 1560 limits it.
    const RectSize tall = limitRectSize(d, true, 1080, 2520);
    EXPECT_NEAR(tall.width, 720, 1e-3f);
    EXPECT_NEAR(tall.height, 1560, 0.05f);
}

// A scene with a UI camera and the components that follow it.
struct FitScene {
    UiScreen screen{1080, 1920};
    engine::Ref<UICamera> camera;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::RectTransform> bottom, refined, full, left, right, above, below;
    engine::Ref<engine::GameObject> pinned;
    int fits = 0;

    explicit FitScene(FitDesign d = kPortrait) {
        // The builder assigns the members through this, so a reload of scene 0 points them at the
        // new objects.
        screen.host.registerScene(0, "Fit", [this, d](engine::World& w) {
            engine::Camera* cam = engine::ui::mainCamera(w, engine::Color::black());
            auto* ui = cam->gameObject()->addComponent<UICamera>();
            ui->landscape = d.landscape;
            ui->minWidth = d.minWidth;
            ui->minHeight = d.minHeight;
            ui->maxWidth = d.maxWidth;
            ui->maxHeight = d.maxHeight;
            camera = ui;
            auto root = engine::ui::canvas(w, "Canvas", cam);
            panel = engine::ui::node(root, "Screen").size(580, 866).go();
            auto bot = engine::ui::node(root, "Bottom").size(580, 100);
            ui->screenTransform = panel;
            ui->botPanel = bot.rect();
            bottom = bot.rect();
            auto r = engine::ui::node(root, "Refined");
            // Follows the design area, while the refiner marked isFullScreen below follows the
            // whole visible area. The two differ once margins appear.
            r.add<CanvasRefiner>();
            refined = r.rect();
            auto f = engine::ui::node(root, "Full");
            f.add<CanvasRefiner>()->isFullScreen = true;
            full = f.rect();
            auto covers = engine::ui::node(root, "Covers").stretch();
            auto* cover = covers.add<Cover>();
            cover->left = left = engine::ui::node(covers, "Left").stretchY(0, 10).rect();
            cover->right = right = engine::ui::node(covers, "Right").stretchY(1, 10).rect();
            cover->above = above = engine::ui::node(covers, "Above").stretchX(1, 10).rect();
            cover->below = below = engine::ui::node(covers, "Below").stretchX(0, 10).rect();
            // Not under the canvas, so its margins and position are in world units.
            engine::GameObject* pin = w.createObject("Pinned");
            auto* m = pin->addComponent<MarginObject>();
            m->isMarginRight = m->isMarginTop = true;
            m->marginRight = 0.5f;
            m->marginTop = 1;
            pinned = pin;
        });
        screen.host.loadScene(0);
        // Added after the load, so fits counts the refits that follow it. A reload creates a new
        // camera, which does not carry this handler.
        camera->onScreenSizeChanged.add([this] { ++fits; });
    }
};

TEST(UICameraScene, FollowsAResizedWindow) {
    FitScene s;
    EXPECT_NEAR(s.camera->cam->orthographicSize(), 6.4f, 1e-4f);
    EXPECT_NEAR(s.refined->sizeDelta().y, 1280, 0.05f);
    EXPECT_FALSE(s.above->gameObject()->activeSelf());
    // Half the design is 3.6 by 6.4 world units; margins of 0.5 and 1 put the object at 3.1 and
    // 5.4.
    EXPECT_NEAR(s.pinned->transform()->position().x, 3.1f, 1e-4f);
    EXPECT_NEAR(s.pinned->transform()->position().y, 5.4f, 1e-4f);

    // The same size again: no refit.
    s.screen.frame();
    EXPECT_EQ(s.fits, 0);

    // A tall window: the design grows to its tallest, covers go on above and below, everything follows.
    s.screen.setScreen(1080, 2520);
    s.screen.frame();
    EXPECT_EQ(s.fits, 1);
    EXPECT_NEAR(s.camera->cam->orthographicSize(), 8.4f, 1e-4f);
    EXPECT_NEAR(s.refined->sizeDelta().y, 1560, 0.05f);
    EXPECT_NEAR(s.full->sizeDelta().y, 1680, 0.05f);
    EXPECT_TRUE(s.above->gameObject()->activeSelf());
    EXPECT_TRUE(s.below->gameObject()->activeSelf());
    EXPECT_FALSE(s.left->gameObject()->activeSelf());
    // The bar is 400 high although the margin it hides is 60.
    EXPECT_NEAR(s.above->size().y, 400, 0.05f);
    // 1560 / 200 - 1 = 6.8: the object keeps to the edge of the design, not to the visible edge at
    // 8.4.
    EXPECT_NEAR(s.pinned->transform()->position().y, 6.8f, 1e-4f);
    // The panel is fitted to the visible height of 1680, not to the design's 1560.
    const PanelFit p = fitMainPanel(720, 1680);
    EXPECT_NEAR(s.panel->transform()->localScale().x, p.scale, 1e-4f);
    EXPECT_NEAR(s.bottom->anchoredPosition().y, p.bottomPanelY, 1e-3f);
}

// A camera whose screen is set by the test, as a minimised window reports it.
class ScriptedScreenCamera : public CCamera {
public:
    engine::Vector2 pixels{1080, 1920};

protected:
    // Replaces the source of the screen size, so the test can report sizes the host's screen does
    // not have.
    engine::Vector2 screenPixels() const override { return pixels; }
};

TEST(CCameraScene, AMinimisedWindowKeepsTheLastFit) {
    UiScreen screen;
    screen.host.registerScene(0, "Min", [](engine::World& w) {
        engine::Camera* cam = engine::ui::mainCamera(w, engine::Color::black());
        cam->gameObject()->addComponent<ScriptedScreenCamera>()->maxHeight = 1560;
    });
    screen.host.loadScene(0);
    auto* c = screen.host.world().findObjectOfType<ScriptedScreenCamera>();
    int fits = 0;
    c->onScreenSizeChanged.add([&] { ++fits; });
    // A size of zero must be skipped, not fitted: no event is sent and the camera keeps its 6.4.
    // The next real size is then picked up as usual.
    c->pixels = {0, 0};
    screen.frame();
    EXPECT_EQ(fits, 0);
    EXPECT_NEAR(c->cam->orthographicSize(), 6.4f, 1e-4f);
    c->pixels = {1080, 2520};
    screen.frame();
    EXPECT_EQ(fits, 1);
    EXPECT_NEAR(c->cam->orthographicSize(), 8.4f, 1e-4f);
}

TEST(UICameraScene, ADestroyedFollowerIsNoLongerCalled) {
    FitScene s;
    engine::GameObject* refinedObject = s.refined->gameObject();
    auto* refiner = refinedObject->getComponent<CanvasRefiner>();
    ASSERT_NE(refiner, nullptr);
    // Taken before the destruction; exactly one subscription, the refiner's, has to go.
    const std::size_t before = s.camera->onScreenSizeChanged.size();
    s.screen.world().destroy(refinedObject);
    s.screen.frame();
    EXPECT_EQ(s.camera->onScreenSizeChanged.size(), before - 1);
    // This screen shows 960 units across, 240 more than the design, so the remaining full-screen
    // refiner widens and the side covers come on.
    s.screen.setScreen(1536, 2048);
    s.screen.frame();  // would reach a freed refiner if its subscription had stayed
    EXPECT_NEAR(s.full->sizeDelta().x, 960, 0.05f);
    EXPECT_TRUE(s.left->gameObject()->activeSelf());
}

TEST(UICameraScene, ReloadingTheSceneSubscribesEachFollowerOnce) {
    FitScene s;
    // The followers of the first load go with their scene, so the new camera must hold only the
    // subscriptions of the second set.
    s.screen.host.loadScene(0);
    s.screen.frame();
    // Camera's own panel refit, two refiners, cover, margin object: one each.
    EXPECT_EQ(s.camera->onScreenSizeChanged.size(), 5u);
}

TEST(UICameraScene, ComponentsWithoutAUICameraDoNothing) {
    UiScreen screen;
    // The pointer is static, so it is cleared to keep a camera from an earlier test out of this
    // one.
    UICamera::instance = nullptr;
    screen.host.registerScene(0, "NoCamera", [](engine::World& w) {
        auto root = engine::ui::canvas(w, "Canvas");
        engine::ui::node(root, "Refined").size(10, 20).add<CanvasRefiner>();
        engine::ui::node(root, "Covered").add<Cover>();
        engine::ui::node(root, "Pinned").add<MarginObject>()->isMarginLeft = true;
        engine::ui::node(root, "Sized").add<RefineCanvas>();
    });
    screen.host.loadScene(0);
    screen.frame();
    // Without a camera to follow, the refiner leaves the size it was built with.
    EXPECT_NEAR(screen.host.find("Canvas/Refined")->getComponent<engine::RectTransform>()->sizeDelta().y, 20, 1e-4f);
}

TEST(NotchAdapterScene, BarClearsTheBottomInset) {
    UiScreen screen(1080, 1920);
    // Set before the load, because the bar is measured right after it without another frame.
    screen.rc.screen.insets.bottom = 90;
    screen.host.registerScene(0, "Notch", [](engine::World& w) {
        auto root = engine::ui::canvas(w, "Canvas");
        engine::ui::node(root, "Bar").stretchX(0, 20).add<NotchAdapter>();
    });
    screen.host.loadScene(0);
    EXPECT_NEAR(screen.host.find("Canvas/Bar")->getComponent<engine::RectTransform>()->size().y, 55 + 90 / 3.375f, 1e-3f);
}

TEST(CopyCameraScene, CopiesTheTargetsSize) {
    UiScreen screen;
    screen.host.registerScene(0, "Copy", [](engine::World& w) {
        engine::Camera* main = engine::ui::mainCamera(w, engine::Color::black(), 7.5f);
        engine::GameObject* other = w.createObject("Other");
        // The camera to be changed sits on the same object as the CopyCamera, while target names
        // the one to read from.
        other->addComponent<engine::Camera>();
        other->addComponent<CopyCamera>()->target = main;
    });
    screen.host.loadScene(0);
    // The size is read after a frame, which gives the copy time to happen.
    screen.frame();
    EXPECT_FLOAT_EQ(screen.host.find("Other")->getComponent<engine::Camera>()->orthographicSize(), 7.5f);
}

}  // namespace
