// How a falling-bricks screen makes room for the ad banner at the bottom of the window.
#include <gtest/gtest.h>

#include "fallingbricks/banner_clearance.h"

namespace {

using Drobix::BannerClearance;

struct FitCase {
    const char* shape;
    float canvasHeight, bannerHeight;
};

class BannerFit : public ::testing::TestWithParam<FitCase> {};

// Wherever the banner comes, the content's bottom edge is at the gap above it and its top stays on the canvas;
// it is never made bigger than designed.
TEST_P(BannerFit, TheContentEndsJustAboveTheBannerAndStaysOnTheCanvas) {
    const FitCase c = GetParam();
    const BannerClearance::Fit f = BannerClearance::FitAbove(c.canvasHeight, c.bannerHeight, 1280);
    EXPECT_LE(f.scale, 1.f);
    EXPECT_GT(f.scale, 0.8f);
    const float bottom = f.y - 640 * f.scale, top = f.y + 640 * f.scale;
    EXPECT_GE(bottom + 1e-3f, -c.canvasHeight / 2 + c.bannerHeight + BannerClearance::kGap) << c.shape;
    EXPECT_LE(top, c.canvasHeight / 2 + 1e-3f) << c.shape;
}

INSTANTIATE_TEST_SUITE_P(Windows, BannerFit,
                         ::testing::Values(FitCase{"450x800, 54 px banner", 1280, 86.4f},
                                           FitCase{"1000x700, 54 px banner", 1280, 98.7f},
                                           FitCase{"800x450, 54 px banner", 1280, 153.6f},
                                           FitCase{"a tall phone", 1560, 157}));

TEST(BannerFit, WithoutABannerOrWithRoomToSpareTheContentIsAsDesigned) {
    EXPECT_EQ(BannerClearance::FitAbove(1280, 0, 1280), BannerClearance::Fit{});
    // A canvas much taller than the design: full size, as low as the banner lets it be (here: centred).
    EXPECT_EQ(BannerClearance::FitAbove(1600, 100, 1280), BannerClearance::Fit{});
    const BannerClearance::Fit f = BannerClearance::FitAbove(1400, 100, 1280);
    EXPECT_FLOAT_EQ(f.scale, 1);
    EXPECT_FLOAT_EQ(f.y, -700 + 108 + 640);
}

}  // namespace
