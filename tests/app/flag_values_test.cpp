/*
 * Checks the parsers that turn flag text into whole numbers, window sizes and safe areas. Each
 * yields an empty optional unless the entire text is well formed and in range, so nothing is
 * trimmed, clamped or partly read. Whether a safe area leaves room in a given window is a separate
 * check, made on parsed values.
 */
#include "flag_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using FlagValues::WholeNumber;

TEST(FlagValues, WholeNumbersAreTheWholeTextAndInRange) {
    struct Case { const char* text; std::optional<int> frames; };
    const Case cases[] = {
        {"0", 0},
        {"30", 30},
        {"10000000", 10'000'000},
        {"10000001", std::nullopt},
        {"4294967296", std::nullopt},  // once wrapped to 0
        {"4294967297", std::nullopt},  // once wrapped to 1
        {"99999999999", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"+5", std::nullopt},
        {"5x", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WholeNumber(c.text, 0, FlagValues::kMaxFrames), c.frames) << c.text;
    // Both bounds are passed in, and a minus sign is accepted when the range reaches below zero.
    EXPECT_EQ(WholeNumber("-3", -5, 5), -3);
    EXPECT_EQ(WholeNumber("99", 0, FlagValues::kMaxScene), 99);
    EXPECT_EQ(WholeNumber("100", 0, FlagValues::kMaxScene), std::nullopt);
}

TEST(FlagValues, WindowSizesAreTwoWholeSidesInRange) {
    auto w = FlagValues::Window("720x1280");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->width, 720);
    EXPECT_EQ(w->height, 1280);
    // 4294967746 is 2^32 + 450, which would pass as 450 if it wrapped to 32 bits.
    for (const char* bad : {"720x", "x1280", "720X1280", "720x1280x3", "63x800", "450x16385", "4294967746x800",
                            "720 x 1280", "720x1280junk", ""})
        EXPECT_FALSE(FlagValues::Window(bad)) << bad;
}

TEST(FlagValues, SafeAreasAreFourFiniteNonNegativeNumbersThatLeaveSomeWindow) {
    auto s = FlagValues::SafeArea("0,44.5,0,34");
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (engine::SafeInsets{0, 44.5f, 0, 34}));
    // Negative zero compares equal to zero, so it is not refused as negative.
    EXPECT_TRUE(FlagValues::SafeArea("-0,0,0,0"));
    for (const char* bad : {"0,0,0", "0,0,0,0,0", "1,2,3,x", "-1,0,0,0", "inf,0,0,0", "0,nan,0,0", "1e39,0,0,0",
                            "0,0,0,0,", " 1,2,3,4", "1;2;3;4", ""})
        EXPECT_FALSE(FlagValues::SafeArea(bad)) << bad;

    const FlagValues::WindowSize window{450, 800};
    EXPECT_TRUE(FlagValues::SafeAreaFits({0, 44, 0, 34}, window));
    // The first and third insets share the width: 224 + 225 = 449 leaves one of 450, while 225 +
    // 225 leaves none.
    EXPECT_TRUE(FlagValues::SafeAreaFits({224, 0, 225, 0}, window));
    EXPECT_FALSE(FlagValues::SafeAreaFits({225, 0, 225, 0}, window));
    EXPECT_FALSE(FlagValues::SafeAreaFits({0, 800, 0, 0}, window));
    EXPECT_FALSE(FlagValues::SafeAreaFits({0, 1e30f, 0, 0}, window));
}

}  // namespace
