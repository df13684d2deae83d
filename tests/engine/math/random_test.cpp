/*
 * Checks the generator's repeatability and the limits of its ranges; the integer range leaves out
 * its maximum, the float one allows it. Loops draw many values, but fixed seeds make each run
 * identical.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, SameSeedSameSequence) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        // Both a and b must advance once per turn to stay in step.
        auto x = a.next();
        EXPECT_EQ(x, b.next());
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, IntRangeExcludesMaxAndCoversAll) {
    engine::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // From -3 up to 3 makes seven values.
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    engine::Random r(1);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.range(0.f, 1.f);
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, SharedInstanceReseeds) {
    engine::Random::shared().setSeed(99);
    int first = engine::Random::shared().range(0, 1000000);
    engine::Random::shared().setSeed(99);
    EXPECT_EQ(engine::Random::shared().range(0, 1000000), first);
}
