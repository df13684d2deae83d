/*
 * Turns numbers into text and back and requires the same value to return, bit for bit. Fixed rows
 * pin the spelling, seeded pseudo-random bit patterns sweep the float and double ranges, and a
 * list of malformed strings checks that the parsers give back no value.
 */
#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/math/random.h"

namespace {

TEST(NumberText, ReadableShortestForms) {
    const struct { double v; const char* text; } doubles[] = {
        {1.5, "1.5"}, {0.1, "0.1"}, {-0.0, "-0"}, {0, "0"}, {1767000000.0, "1767000000"},
        {1767000000.25, "1767000000.25"}, {1e20, "1e+20"}, {1.25e-7, "1.25e-07"}};
    for (auto& row : doubles) EXPECT_EQ(NumberText::FromDouble(row.v), row.text);
    // Shortest for a float: the same value widened to double would need 0.10000000149011612.
    EXPECT_EQ(NumberText::FromFloat(0.1f), "0.1");
    EXPECT_EQ(NumberText::FromFloat(3.4028235e38f), "3.4028235e+38");
    EXPECT_EQ(NumberText::FromInt(-2147483647 - 1), "-2147483648");
}

TEST(NumberText, EveryFloatBitPatternReadsBack) {
    engine::Random rng(42);
    for (int i = 0; i < 20000; ++i) {
        // Raw bits reach denormals, infinities and both zeros, which a uniform draw between two
        // limits would hardly hit.
        float f = std::bit_cast<float>(rng.next());
        if (std::isnan(f)) continue;
        auto back = NumberText::ToFloat(NumberText::FromFloat(f));
        ASSERT_TRUE(back) << NumberText::FromFloat(f);
        // Bits are compared because == would accept 0 for -0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << NumberText::FromFloat(f);
    }
    for (int i = 0; i < 20000; ++i) {
        double d = std::bit_cast<double>((std::uint64_t(rng.next()) << 32) | rng.next());
        if (std::isnan(d)) continue;
        auto back = NumberText::ToDouble(NumberText::FromDouble(d));
        ASSERT_TRUE(back);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(d));
    }
}

TEST(NumberText, ParsingRefusesAnythingButOneWholeNumber) {
    for (const char* bad : {"", " 1", "1 ", "1,5", "abc", "1e", "0x10", "--1"})
        EXPECT_FALSE(NumberText::ToDouble(bad)) << bad;
    // The first two lie one past each end of a 32-bit int.
    for (const char* bad : {"2147483648", "-2147483649", "1.0", "+", "12abc"})
        EXPECT_FALSE(NumberText::ToInt(bad)) << bad;
    EXPECT_EQ(NumberText::ToInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(NumberText::ToFloat("inf"), INFINITY);
}

}  // namespace
