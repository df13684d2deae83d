/*
 * Checks hex colours against their packed RGBA values; text of the wrong length or with bad digits
 * gives opaque magenta.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

TEST(Color, HexParsesAndFlagsTypos) {
    struct Case { const char* text; std::uint32_t packed; } cases[] = {
        {"#ff8000", 0xff8000ffu}, {"ff800080", 0xff800080u}, {"#FFFFFF", 0xffffffffu},
        {"#12345", 0xff00ffffu}, {"#gg0000", 0xff00ffffu}, {"", 0xff00ffffu},
    };
    for (auto& c : cases) EXPECT_EQ(engine::Color::hex(c.text).rgba8(), c.packed) << c.text;
}
