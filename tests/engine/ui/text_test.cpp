/*
 * Checks how a text widget chooses its font size, wraps, truncates and aligns, by comparing it
 * with direct calls to the layout and font metrics and with the text command that a frame draws.
 * The widget can be queried at once after a change, while the command reflects it only after
 * another frame, which onlyText() runs. The fixture's members build on each other in declaration
 * order: screen, camera, then canvas.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/text_layout.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class TextWidget : public ::testing::Test {
protected:
    testing::UiScreen screen;
    Camera* cam = ui::mainCamera(screen.world(), Color::black());
    ui::Node canvas = ui::canvas(screen.world(), "Canvas", cam);

    // Steps a frame on each call and expects exactly one text in it, so a test may have only one
    // visible label. Use the result before calling again, as it refers to that frame's list.
    const TextCommand& onlyText() {
        const DrawList& l = screen.frame();
        EXPECT_EQ(l.texts().size(), 1u);
        return l.texts()[0];
    }
};

TEST_F(TextWidget, BestFitPicksTheLargestSizeThatFitsTheRect) {
    auto label = ui::node(canvas, "Label").size(300, 60).text("Level complete!", 80).bestFit(10, 80);
    float size = label.text()->drawnFontSize();
    TextStyle style{"", size, 300, 1};
    TextLayout fit = layoutText(screen.fonts, "Level complete!", style);
    EXPECT_LE(fit.width, 300.01f);
    EXPECT_LE(fit.height, 60.01f);
    // One unit larger must break the width or the height limit; otherwise a size that is merely
    // small enough would pass.
    style.size = size + 1;
    TextLayout over = layoutText(screen.fonts, "Level complete!", style);
    EXPECT_TRUE(over.width > 300 || over.height > 60) << "size " << size << " is not the largest that fits";
    EXPECT_NEAR(onlyText().size, size, 1e-3f);  // one pixel per canvas unit here

    // A longer string or a smaller rect gives a smaller size; the minimum is the floor.
    label.text()->setText("Level complete! Every star collected");
    EXPECT_LT(label.text()->drawnFontSize(), size);
    // Even the minimum size is too tall for a height of 5, so the result stops at 10 rather than
    // shrinking to fit.
    label.size(20, 5);
    EXPECT_EQ(label.text()->drawnFontSize(), 10);
}

TEST_F(TextWidget, WrapsAtTheRectWidthAndTruncatesWholeLines) {
    auto para = ui::node(canvas, "Para").size(200, 60).text("one two three four five six seven eight nine ten eleven twelve", 20);
    const TextCommand& t = onlyText();
    EXPECT_NEAR(t.wrapWidth, 200, 1);
    // 60 units hold two lines of 20-unit text (27.2 each); the rest is dropped, whole words only.
    TextLayout all = layoutText(screen.fonts, para.text()->text(), {"", 20, 200, 1});
    // Without a third line nothing would be dropped, and the prefix check below would prove
    // nothing.
    ASSERT_GT(all.lines.size(), 2u);
    // The end of the second line is an offset into the full string, so the drawn text must be
    // exactly the prefix up to there.
    EXPECT_EQ(t.text, para.text()->text().substr(0, all.lines[1].end));

    para.text()->setVerticalOverflow(Text::VerticalOverflow::Overflow);
    EXPECT_EQ(onlyText().text, para.text()->text());
    para.noWrap();
    // A wrap width of 0 in the command means the text is not wrapped.
    EXPECT_EQ(onlyText().wrapWidth, 0);
}

TEST_F(TextWidget, AlignmentMapsToTheNineAnchors) {
    auto label = ui::node(canvas, "Label").size(200, 100).text("Hi", 20);
    // Five anchors are enough for each horizontal and each vertical alignment to occur at least
    // once.
    struct Case {
        TextAnchor anchor;
        TextAlign h;
        TextVerticalAlign v;
    } cases[] = {{TextAnchor::UpperLeft, TextAlign::Left, TextVerticalAlign::Top},
                 {TextAnchor::MiddleCenter, TextAlign::Center, TextVerticalAlign::Middle},
                 {TextAnchor::LowerRight, TextAlign::Right, TextVerticalAlign::Bottom},
                 {TextAnchor::UpperRight, TextAlign::Right, TextVerticalAlign::Top},
                 {TextAnchor::LowerLeft, TextAlign::Left, TextVerticalAlign::Bottom}};
    for (const auto& c : cases) {
        label.align(c.anchor);
        const TextCommand& t = onlyText();
        EXPECT_EQ(t.align, c.h);
        EXPECT_EQ(t.verticalAlign, c.v);
    }
}

TEST_F(TextWidget, PreferredSizeFollowsTheTextAndTheSizeScalesToPixels) {
    auto label = ui::node(canvas, "Label").size(300, 50).text("Score", 30);
    float w = label.text()->preferredWidth();
    EXPECT_NEAR(w, screen.fonts.measure("", 30, "Score"), 1e-3f);
    label.text()->setText("Score 1200");
    EXPECT_GT(label.text()->preferredWidth(), w);
    EXPECT_NEAR(label.text()->preferredHeight(), screen.fonts.lineHeight("", 30), 1e-3f);

    // Half the pixels: the drawn size halves with the canvas.
    screen.setScreen(360, 640);
    // The screen shrinks from 720 x 1280 to 360 x 640, so 30 canvas units become 15 pixels.
    EXPECT_NEAR(onlyText().size, 15, 1e-3f);
}

}  // namespace
}  // namespace engine
