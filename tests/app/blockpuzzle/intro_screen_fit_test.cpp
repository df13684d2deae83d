// A fixed layout shrinks to fit a window that is too wide or too short for it, and never grows.
#include "blockpuzzle/intro_screen_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(IntroScreenFit, ShrinksToTheTighterSideAndNeverGrows) {
    struct Case {
        float w, h, parentW, parentH, scale;
    } cases[] = {
        {720, 1280, 720, 1280, 1},     // the reference shape
        {720, 1280, 1440, 2560, 1},    // more room: kept at its size
        {720, 1280, 1000, 800, 0.625f},  // short window: the height decides
        {720, 1280, 540, 1600, 0.75f},   // narrow window: the width decides
        {640, 1060, 0, 0, 1},          // no area yet (a window being made)
        {0, 0, 720, 1280, 1},          // nothing to fit
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(IntroScreenFit::FitScale(c.w, c.h, c.parentW, c.parentH), c.scale)
            << c.w << "x" << c.h << " in " << c.parentW << "x" << c.parentH;
}

}  // namespace
