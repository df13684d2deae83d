/*
 * Pins the scalar helpers with literal inputs and expected results, concentrating on range ends,
 * empty spans and wrap-around; the tests share no state.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

namespace mf = engine::mathf;

TEST(Mathf, ClampAndLerp) {
    EXPECT_EQ(mf::clamp(5, 0, 3), 3);
    EXPECT_EQ(mf::clamp(-1, 0, 3), 0);
    EXPECT_FLOAT_EQ(mf::clamp01(1.5f), 1.f);
    EXPECT_FLOAT_EQ(mf::lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(mf::lerp(2, 4, 2.f), 4.f);  // clamped
    EXPECT_FLOAT_EQ(mf::lerpUnclamped(2, 4, 2.f), 6.f);
    EXPECT_FLOAT_EQ(mf::inverseLerp(2, 4, 3), 0.5f);
    // The span from 2 to 2 is empty, so the result is 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(mf::inverseLerp(2, 2, 3), 0.f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    struct Case { float from, to, step, want; } cases[] = {
        {0, 10, 3, 3}, {0, 10, 30, 10}, {10, 0, 4, 6}, {5, 5, 1, 5}, {-1, -2, 0.5f, -1.5f},
    };
    for (auto& c : cases) EXPECT_FLOAT_EQ(mf::moveTowards(c.from, c.to, c.step), c.want) << c.from << "->" << c.to;
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(mf::approximately(0.1f + 0.2f, 0.3f));
    // A gap of 0.5 passes at a million, while 0.001 fails at 1.
    EXPECT_TRUE(mf::approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(mf::approximately(1.f, 1.001f));
    EXPECT_FALSE(mf::approximately(0.f, 1e-4f));
}

TEST(Mathf, AnglesAndWrapping) {
    EXPECT_NEAR(mf::deg2rad(180), mf::PI, 1e-6f);
    EXPECT_NEAR(mf::rad2deg(mf::PI / 2), 90.f, 1e-4f);
    EXPECT_FLOAT_EQ(mf::repeat(7.5f, 3), 1.5f);
    // Wraps upwards into the range: -1 + 3 = 2, where fmod would keep -1.
    EXPECT_FLOAT_EQ(mf::repeat(-1, 3), 2.f);
    EXPECT_FLOAT_EQ(mf::pingPong(3.5f, 2), 0.5f);
    // The shorter way crosses zero: +20, not -340.
    EXPECT_FLOAT_EQ(mf::deltaAngle(350, 10), 20.f);
    EXPECT_FLOAT_EQ(mf::deltaAngle(10, 350), -20.f);
}
