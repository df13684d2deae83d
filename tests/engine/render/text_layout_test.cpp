#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/null/approx_font_metrics.h"

namespace engine {
namespace {

// Every code point is 10 px wide, lines are 20 px: expectations can be worked out by hand.
class MonoMetrics : public FontMetrics {
public:
    float measure(std::string_view, float size, std::string_view text) override {
        float n = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++n;
        return n * size / 2;
    }
    float lineHeight(std::string_view, float size) override { return size; }
};

std::vector<std::string> lines(std::string_view text, const TextLayout& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines) out.emplace_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
    MonoMetrics m;
    struct Case {
        std::string text;
        float wrap;
        Lines expected;
    };
    const Case cases[] = {
        {"hello world", 0, {"hello world"}},
        {"hello world", 110, {"hello world"}},
        {"hello world", 100, {"hello", "world"}},
        {"hello world", 50, {"hello", "world"}},
        {"a bb ccc dddd", 60, {"a bb", "ccc", "dddd"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},   // no space: break between letters
        {"hi abcdefgh", 40, {"hi", "abcd", "efgh"}},
        {"one\ntwo three", 0, {"one", "two three"}},
        {"one\n\ntwo", 0, {"one", "", "two"}},
        {"line\r\nnext", 0, {"line", "next"}},
        {"trailing   ", 0, {"trailing"}},
        {"wide   gap", 40, {"wide", "gap"}},
        {"\xC3\xA9t\xC3\xA9 \xC3\xA0", 30, {"\xC3\xA9t\xC3\xA9", "\xC3\xA0"}},  // UTF-8 counts code points
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},     // never splits inside one
        {"x", 5, {"x"}},                                                     // one glyph always goes on
    };
    for (const auto& c : cases) {
        TextLayout l = layoutText(m, c.text, {.size = 20, .wrapWidth = c.wrap});
        EXPECT_EQ(lines(c.text, l), c.expected) << '"' << c.text << "\" at " << c.wrap;
        for (const auto& line : l.lines) {
            if (c.wrap > 0 && line.end - line.begin > 1) {
                EXPECT_LE(line.width, c.wrap) << c.text;
            }
        }
    }
}

TEST(TextLayout, SizeCountsWidestLineAndLineSpacing) {
    MonoMetrics m;
    TextLayout l = layoutText(m, "ab\nabcd\nabc", {.size = 20, .lineSpacing = 1.5f});
    EXPECT_FLOAT_EQ(l.width, 40);
    EXPECT_FLOAT_EQ(l.lineHeight, 20);
    EXPECT_FLOAT_EQ(l.height, 20 + 2 * 30);
    EXPECT_FLOAT_EQ(l.lines[1].width, 40);
    EXPECT_TRUE(layoutText(m, "", {.size = 20}).lines.empty());
    EXPECT_FLOAT_EQ(layoutText(m, "", {.size = 20}).height, 0);
}

TEST(TextLayout, PreferredSizeIgnoresWrapping) {
    MonoMetrics m;
    Vector2 p = preferredTextSize(m, "hello world", {.size = 20, .wrapWidth = 50});
    EXPECT_FLOAT_EQ(p.x, 110);
    EXPECT_FLOAT_EQ(p.y, 20);
}

TEST(TextLayout, BestFitFindsTheLargestSizeThatFits) {
    MonoMetrics m;
    // 10 code points at size s are 5s wide: 200 px fits size 40, one line of 40 px high.
    EXPECT_FLOAT_EQ(bestFitTextSize(m, "abcdefghij", {}, {200, 100}, 10, 60), 40);
    // Height limits: 1 line at size s is s px high.
    EXPECT_FLOAT_EQ(bestFitTextSize(m, "ab", {}, {1000, 33}, 10, 60), 33);
    // Max size caps it.
    EXPECT_FLOAT_EQ(bestFitTextSize(m, "ab", {}, {1000, 1000}, 10, 60), 60);
    // Nothing fits: the minimum.
    EXPECT_FLOAT_EQ(bestFitTextSize(m, "abcdefghij", {}, {20, 5}, 12, 60), 12);
    // With wrapping, two words on two lines may allow a larger size than one line would.
    float oneLine = bestFitTextSize(m, "aaaa bbbb", {}, {100, 100}, 1, 100);
    float wrapped = bestFitTextSize(m, "aaaa bbbb", {.wrapWidth = 1}, {100, 100}, 1, 100);
    EXPECT_FLOAT_EQ(oneLine, 22);   // 9 code points * s/2 <= 100
    EXPECT_FLOAT_EQ(wrapped, 50);   // 4 * s/2 <= 100 and 2 lines * s <= 100
}

TEST(ApproxFontMetrics, IsDeterministicAndShapedLikeAFont) {
    ApproxFontMetrics m;
    EXPECT_FLOAT_EQ(m.measure("", 20, "Hello"), m.measure("", 20, "Hello"));
    EXPECT_LT(m.measure("", 20, "iiii"), m.measure("", 20, "mmmm"));
    EXPECT_FLOAT_EQ(m.measure("", 40, "abc"), 2 * m.measure("", 20, "abc"));
    EXPECT_GT(m.measure("OpenSans-Bold", 20, "abc"), m.measure("", 20, "abc"));
    EXPECT_FLOAT_EQ(m.measure("", 20, "\xC3\xA9"), m.measure("", 20, "\xE2\x82\xAC"));  // per code point
    EXPECT_GT(m.lineHeight("", 20), 20);
}

}  // namespace
}  // namespace engine
