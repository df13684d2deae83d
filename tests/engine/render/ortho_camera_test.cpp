/*
 * Pins the mapping between world units, with y up, and window pixels, with y down, in both
 * directions, plus the world rectangle a window shows; the window size is an argument of each
 * call, so one camera serves several window shapes.
 */
#include "engine/render/ortho_camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(OrthoCamera, MapsWorldToScreenWithYFlipped) {
    OrthoCamera cam;
    cam.size = 5;  // 10 world units high
    const Vector2 screen{450, 800};
    // 800 px over 2 * 5 units gives 80 px per unit; the width has no part in it.
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(screen), 80);
    EXPECT_EQ(cam.worldToScreen({0, 0}, screen), Vector2(225, 400));
    EXPECT_EQ(cam.worldToScreen({0, 5}, screen), Vector2(225, 0));     // top edge
    // x is 225 + 1 * 80 = 305 and y is 400 + 5 * 80 = 800.
    EXPECT_EQ(cam.worldToScreen({1, -5}, screen), Vector2(305, 800));  // bottom edge
    cam.position = {2, 1};
    EXPECT_EQ(cam.worldToScreen({2, 1}, screen), Vector2(225, 400));
}

TEST(OrthoCamera, ScreenToWorldInvertsWorldToScreen) {
    OrthoCamera cam;
    cam.position = {-3, 7.5f};
    cam.size = 6.4f;
    const Vector2 screen{1080, 1920};
    for (Vector2 w : {Vector2{0, 0}, Vector2{-3, 7.5f}, Vector2{10, -4}, Vector2{-0.25f, 1e3f}}) {
        EXPECT_TRUE(nearlyEqual(cam.screenToWorld(cam.worldToScreen(w, screen), screen), w, 1e-3f));
    }
}

TEST(OrthoCamera, BoundsFollowTheWindowAspect) {
    OrthoCamera cam;
    cam.size = 5;
    Rect portrait = cam.worldBounds({450, 800});
    EXPECT_FLOAT_EQ(portrait.height, 10);
    // Height stays at 2 * size, so the width alone follows the window: 5.625 units here, 20 at
    // 1600x800.
    EXPECT_FLOAT_EQ(portrait.width, 10 * 450.f / 800.f);
    EXPECT_FLOAT_EQ(portrait.center().x, 0);
    Rect wide = cam.worldBounds({1600, 800});
    EXPECT_FLOAT_EQ(wide.width, 20);
    EXPECT_FLOAT_EQ(wide.yMin(), -5);
}

}  // namespace
}  // namespace engine
